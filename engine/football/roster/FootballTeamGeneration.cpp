/*
 * Builds a team's first roster and supplies random players later on. generateTeam takes ready-made
 * players if allowed, adds random ones, fills the positions still short, and then sets
 * preferences, money and order. Players join through addNewPlayer, while contracts are signed
 * separately by the callers of AddRandomPlayer. Payroll and squad order depend on the finished
 * roster, so those steps come last.
 */
#include <algorithm>

#include "engine/core/league/TeamContracts.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/football/roster/FootballTeam.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

constexpr int MAX_EXISTING_PLAYERS = 25;
constexpr int MAX_PLAYERS_TO_ADD_AN_OFFENSE = 23;
constexpr int MIN_PLAYERS_BEFORE_FILLERS = 20;
constexpr float FILLER_COEFF = 0.85f;
constexpr int MAX_FILLER_LINE_RATING = 60;

// He signs as any player of a new team does, once he is no longer a rookie.
void MakeFiller(FootballPlayer& player) {
    player.playerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    // LineRatings yields pointers to the player's own ratings, so this writes into him: 72 becomes
    // 60 and 45 stays.
    for (int* rating : player.LineRatings()) *rating = std::min(*rating, MAX_FILLER_LINE_RATING);
    FootballTeam::addContractToPlayerAtTeamGen(player);
    // Cleared after signing, so the contract is still made with the generated potential.
    player.potential = 0;
}

}  // namespace

void FootballTeam::generateTeam(const std::vector<std::string>& listLastNames,
                                const FootballRostersByCity& listExistingPlayers, bool useRandomRosters) {
    // AddRandomPlayer has already put him on the roster; this signs the same object.
    const auto hire = [&](int position) { addContractToPlayerAtTeamGen(*AddRandomPlayer(listLastNames, position)); };

    if (!useRandomRosters) AddExistingPlayers(listExistingPlayers);
    // A team with 24 or 25 ready-made players skips this round, while one with 23 or fewer gets a
    // hire for each code up to the tight end.
    if (std::ssize(listPlayers) <= MAX_PLAYERS_TO_ADD_AN_OFFENSE) {
        for (int position = 0; position <= FootballPlayer::POSITION_TIGHT_END; ++position) hire(position);
    }
    while (std::ssize(listPlayers) < MIN_PLAYERS_BEFORE_FILLERS) {
        hire(RandomExtension::NextInt(FootballPlayer::POSITION_KICKOFF_RETURNER));
    }
    fillEmptyPlayerSpots(listLastNames);
    DrawCoachingPreferences();
    // Everybody has to be signed by now, because the money is the current payroll plus a fixed
    // bonus.
    SetTeamMoney(currentPayroll() + GameConsts::GAME_START_PAYROLL_BONUS);
    // Hires were appended in order of arrival, so the squads are sorted out once nobody else will
    // join.
    organizePositions();
}

void FootballTeam::AddExistingPlayers(const FootballRostersByCity& listExistingPlayers) {
    // This is a copy of the city's list, so the shuffle below leaves the shared order alone.
    FootballPlayerList originals = ListExtensions::GetValueOrDefault(listExistingPlayers, city);
    const bool isFreeAgentPool = name == FREE_AGENTS_NAME;
    if (isFreeAgentPool) ListExtensions::Shuffle(originals);

    // The free agent pool takes one player, random thanks to the shuffle; a club takes its first
    // 25 at most.
    for (const auto& original : ListExtensions::Take(originals, isFreeAgentPool ? 1 : MAX_EXISTING_PLAYERS)) {
        // The contract, jersey and team id are written to a copy, so the shared ready-made player
        // stays unchanged for the next team.
        const auto player = serial::DeepCopy(original);
        addContractToPlayerAtTeamGen(*player);
        addNewPlayer(player, false);
    }
}

void FootballTeam::addContractToPlayerAtTeamGen(SportsPlayer& player) {
    TeamContracts::SignAtTeamGeneration(player);
}

std::shared_ptr<FootballPlayer> FootballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                              int positionIndex, int level, double coeff) {
    const std::string lastName = ListExtensions::Sample(listLastNames);
    // An unused code is swapped for another here, so the player may not have the position that was
    // asked for.
    const int position = FootballPlayer::ReplaceUnusedPosition(positionIndex);
    auto player = FootballPlayer::generatePlayer(lastName, position, level, coeff);
    addNewPlayer(player, false);
    return player;
}

std::shared_ptr<FootballPlayer> FootballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                              int positionIndex) {
    int level = SportsPlayer::GetRandomPlayerLevel();
    // A rookie is drawn again once, which makes rookies rarer but still possible: a chance of 1 in
    // 10 would become 1 in 100.
    if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandomPlayer(listLastNames, positionIndex, level, FootballPlayer::COEFF_BY_LEVEL);
}

// The int is a level here, while in the overload without a coefficient it is a position.
std::shared_ptr<FootballPlayer> FootballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames, int level,
                                                              double coeff) {
    return AddRandomPlayer(listLastNames, RandomExtension::NextInt(FootballPlayer::POSITION_SAFETY), level, coeff);
}

void FootballTeam::fillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    for (int position = 0; position < FootballPlayer::POSITION_CODE_COUNT; ++position) {
        // Without this skip the loop below would not end, since AddRandomPlayer replaces an unused
        // code and the count for it would not rise.
        if (FootballPlayer::IsUnusedPosition(position)) continue;
        // A position that needs five players and has two gets three fillers.
        while (!doesItHaveEnoughPlayersAtPosition(position)) {
            MakeFiller(*AddRandomPlayer(listLastNames, position, SportsPlayer::PLAYER_LEVEL_ROOKIE, FILLER_COEFF));
        }
    }
}

}  // namespace torvek
