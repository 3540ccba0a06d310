/*
 * Fills rosters, either with ready-made players of the team's city or with random ones.
 * GenerateTeam builds a whole team: players, contracts, money, lineup and strategy, in that order,
 * as each step reads what the earlier ones left. The AddRandomPlayer forms all end in the one that
 * generates, adds and signs the player, and FillEmptyPlayerSpots uses them to top up a thin roster
 * later.
 */
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/league/TeamContracts.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

constexpr int GENERATED_ROSTER_SIZE = 12;
constexpr double FILLER_COEFF = 0.85;
constexpr int ANY_POSITION = -1;

}  // namespace

void BasketballTeam::GenerateTeam(const std::vector<std::string>& listNames,
                                  const BasketballRostersByCity& listExistingPlayers) {
    AddExistingPlayers(listExistingPlayers);
    // A city with 9 ready-made players gets 3 random ones; one with 12 or more gets none, and
    // nobody is cut.
    for (auto size = std::ssize(ListPlayers); size < GENERATED_ROSTER_SIZE; ++size) {
        // AddRandomPlayer has signed him for a year without pay. He gets a team-generation
        // contract on top, before the payroll is added up.
        AddContractToPlayerAtTeamGen(*AddRandomPlayer(listNames, BasketballPlayer::GetRandomPosition()));
    }
    // Every contract must be in place by now, because the starting money is measured from the
    // payroll.
    SetTeamMoney(currentPayroll() + GameConsts::GAME_START_PAYROLL_BONUS);
    OriginalTeamMoney = teamMoney;
    OrganizePositions();
    // Looks for the best player on the roster, so it must run after the roster is filled.
    ChangeStrategy();
}

void BasketballTeam::AddExistingPlayers(const BasketballRostersByCity& listExistingPlayers) {
    // The user may type any city name, and that of the pool would hand him every legend.
    if (IsFreeAgentPool() || city == FREE_AGENTS_NAME) return;

    for (const auto& original : ListExtensions::GetValueOrDefault(listExistingPlayers, city)) {
        // The catalogue must stay as it is, so potential, rates, contract and jersey are all set
        // on a copy.
        const auto player = serial::DeepCopy(original);
        if (player->IsRookie()) player->GeneratePotential();
        // Done whatever his rates hold, whereas addNewPlayer does it only for a field goal
        // percentage of 0.
        player->CalculateBaseStats();
        AddContractToPlayerAtTeamGen(*player);
        addNewPlayer(player, false);
    }
}

void BasketballTeam::AddContractToPlayerAtTeamGen(SportsPlayer& player) {
    TeamContracts::SignAtTeamGeneration(player);
}

std::shared_ptr<BasketballPlayer> BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                                  int positionIndex, int level, double coeff) {
    auto player = BasketballPlayer::GeneratePlayer(ListExtensions::Sample(listLastNames), positionIndex, level, coeff);
    // The roster and the caller share the same player, so what the caller sets on the returned
    // pointer, such as his gender, holds for the roster too.
    addNewPlayer(player, false);
    TeamContracts::Sign(*player, 1, 0);
    return player;
}

std::shared_ptr<BasketballPlayer> BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                                  int positionIndex) {
    const int level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandomPlayer(listLastNames, positionIndex, level, BasketballPlayer::COEFF_BY_LEVEL);
}

std::shared_ptr<BasketballPlayer> BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                                  int level, double coeff, int position) {
    const int positionIndex = position < 0 ? BasketballPlayer::GetRandomPosition() : position;
    return AddRandomPlayer(listLastNames, positionIndex, level, coeff);
}

void BasketballTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames, int gender) {
    // The size is read anew each time round, so the loop ends only once the roster has really
    // grown to 10.
    while (std::ssize(ListPlayers) < MIN_PLAYERS_COUNT) {
        // The double in second place selects the form that takes the position last, where
        // ANY_POSITION means a random one.
        AddRandomPlayer(listLastNames, SportsPlayer::PLAYER_LEVEL_ROOKIE, FILLER_COEFF, ANY_POSITION)->Gender = gender;
    }
}

}  // namespace torvek
