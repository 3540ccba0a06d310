/*
 * Fills teams with players, either for a new league or to make a short roster playable.
 * generateTeam first copies the ready-made players of the team's city, then adds random ones up to
 * fixed counts, and only then sets the money and the depth chart, which depend on the full roster.
 * fillEmptyPlayerSpots instead adds weak rookies up to the minimums, and PrepareForGame calls it
 * when a team could not take the field. Both ways share the same methods for random players, which
 * also give each one a contract.
 */
#include <algorithm>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

constexpr int GENERATED_BATTERS_COUNT = 14;
constexpr int GENERATED_PITCHERS_COUNT = 9;
constexpr double MAX_GENERATED_SALARY = 25;
constexpr int LAST_FILLER_POSITION_INDEX = 9;
constexpr double FILLER_WORSENED_BELOW_ERA = 4.5;

template <class PlayersByCity>
void AddCopies(BaseballTeam& team, const PlayersByCity& playersByCity) {
    for (const auto& original : ListExtensions::GetValueOrDefault(playersByCity, team.city)) {
        // Entries that are null or have no name are skipped.
        if (!original || original->name.empty()) continue;
        // The team gets its own copy, so a season played with it leaves the loaded data unchanged
        // for the next team or game.
        const auto player = serial::DeepCopy(original);
        if (player->IsRookie()) player->GeneratePotential();
        player->OnPlayerGenerated(true);
        BaseballTeam::addContractToPlayerAtTeamGen(*player);
        // The staff is not reorganized for each copy, since generateTeam orders it once at the
        // end.
        team.addNewPlayer(player, false);
    }
}

// That of the first of his own kind or, where there is none, of anybody on the team.
template <class List>
int GenderOfNewcomer(const BaseballTeam& team, const List& ownKind) {
    if (!ownKind.empty()) return ownKind.front()->Gender;
    const auto anybody = ListExtensions::FirstOrDefault(team.Roster());
    return anybody ? anybody->Gender : SportsPlayer::GENDER_FEMALE;
}

void AddFillerBatter(BaseballTeam& team, const std::vector<std::string>& names) {
    // Read before the newcomer joins: on an empty list he would otherwise be the first of his kind
    // and set his own gender.
    const int gender = GenderOfNewcomer(team, team.listBatters);
    const int positionIndex = RandomExtension::NextInt(0, LAST_FILLER_POSITION_INDEX);
    const auto batter =
        team.AddRandombatter(names, positionIndex, SportsPlayer::PLAYER_LEVEL_ROOKIE, SportsPlayer::ROOKIE_LEVEL_COEFF);
    // A filler is there to complete the roster, so he gets no room to grow.
    batter->setPlayerPotential(0);
    batter->Gender = gender;
}

void AddFillerPitcher(BaseballTeam& team, const std::vector<std::string>& names, bool isStarter) {
    const int gender = GenderOfNewcomer(team, team.listPitchers);
    const auto pitcher =
        team.AddRandomPitcher(names, isStarter, SportsPlayer::PLAYER_LEVEL_ROOKIE, SportsPlayer::ROOKIE_LEVEL_COEFF);
    pitcher->setPlayerPotential(0);
    pitcher->Gender = gender;
    // A filler with an ERA of 3.8 is made worse, while one with 4.5 stays as drawn.
    if (pitcher->Era() < FILLER_WORSENED_BELOW_ERA) pitcher->MakeReallyBad();
}

}  // namespace

void BaseballTeam::generateTeam(const std::vector<std::string>& listLastNames,
                                const BaseballBattersByCity& listExistingBatters,
                                const BaseballPitchersByCity& listExistingPitchers, bool useRandomRoster) {
    if (!useRandomRoster && name != SPECIAL_TEAM_NAME) {
        AddExistingPlayersToTeam(listExistingBatters, listExistingPitchers);
    }
    // The count doubles as the position index. With three ready-made batters, eleven are added,
    // starting from index 3, whatever positions those three play. organizePositions settles the
    // positions afterwards.
    for (int count = static_cast<int>(listBatters.size()); count < GENERATED_BATTERS_COUNT; ++count) {
        AddRandombatter(listLastNames, count);
    }
    while (std::ssize(listPitchers) < GENERATED_PITCHERS_COUNT) {
        // Recounted for each newcomer: starters are added until the ideal number is reached, and
        // relievers take the remaining places.
        const int starters = ListExtensions::SumBy(listPitchers, &BaseballPitcher::isStarter);
        AddRandomPitcher(listLastNames, starters < IDEAL_STARTERS_COUNT);
    }
    // Has to wait until everyone is signed, because the payroll is the sum to which the starting
    // bonus is added. MIN_PAYROLL is the floor for teams with cheap contracts.
    SetTeamMoney(std::max(currentPayroll() + GameConsts::GAME_START_PAYROLL_BONUS, MIN_PAYROLL));
    rotatePitchersLineup(false);
    organizePositions();
}

void BaseballTeam::AddExistingPlayersToTeam(const BaseballBattersByCity& listExistingBatters,
                                            const BaseballPitchersByCity& listExistingPitchers) {
    // The user may type any city name, and these two would hand him every legend or every reward.
    if (IsFreeAgentPool() || city == FREE_AGENTS_NAME || city == SPECIAL_TEAM_NAME) return;
    AddCopies(*this, listExistingBatters);
    AddCopies(*this, listExistingPitchers);
}

std::shared_ptr<BaseballBatter> BaseballTeam::AddRandombatter(const std::vector<std::string>& listLastNames,
                                                              int positionIndex) {
    const int level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandombatter(listLastNames, positionIndex, level, BaseballPlayer::COEFF_BY_LEVEL);
}

std::shared_ptr<BaseballBatter> BaseballTeam::AddRandombatter(const std::vector<std::string>& listLastNames,
                                                              int positionIndex, int level, double coeff) {
    const auto& positions = BaseballBatter::POSITIONS;
    // generateTeam counts up to 13, so an index past the end of the list falls back to the last
    // position.
    const auto position = positionIndex < std::ssize(positions) ? positions.at(positionIndex) : positions.back();
    auto batter = BaseballBatter::generateBatter(ListExtensions::Sample(listLastNames), position, level, coeff);
    addContractToPlayerAtTeamGen(*batter);
    addNewPlayer(batter, false);
    return batter;
}

std::shared_ptr<BaseballPitcher> BaseballTeam::AddRandomPitcher(const std::vector<std::string>& listLastNames,
                                                                bool isStarter) {
    const int level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandomPitcher(listLastNames, isStarter, level, BaseballPlayer::COEFF_BY_LEVEL);
}

std::shared_ptr<BaseballPitcher> BaseballTeam::AddRandomPitcher(const std::vector<std::string>& listLastNames,
                                                                bool isStarter, int level, double coeff) {
    auto pitcher = BaseballPitcher::generatePitcher(ListExtensions::Sample(listLastNames), level, isStarter, coeff);
    addNewPlayer(pitcher, false);
    addContractToPlayerAtTeamGen(*pitcher);
    // Done here rather than by addNewPlayer, so that the newcomer already has his contract.
    reorganizePitchers();
    return pitcher;
}

void BaseballTeam::addContractToPlayerAtTeamGen(SportsPlayer& player) {
    const bool isRookie = player.playerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // Rookies sign for nothing, and others for their market price.
    addContractToPlayerAtTeamGen(player, isRookie ? 0 : player.GetPlayerPrice());
}

void BaseballTeam::addContractToPlayerAtTeamGen(SportsPlayer& player, double contractPrice) {
    // The level sets the length, with an even chance of a year more: level 3 gives three or four
    // years. The minimum of 1 keeps a level of 0 from giving a contract without any years.
    const int years = std::max(1, player.playerLevel) + (RandomExtension::GetRandomBool() ? 1 : 0);
    // A price of 31 is cut to 25.
    player.currentContract =
        std::make_shared<SportsContract>(years, std::min(contractPrice, MAX_GENERATED_SALARY), false, false);
}

// Each loop ends because every filler raises the count it tests. A roster that already has its
// minimums is left as it is.
void BaseballTeam::fillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    while (std::ssize(listBatters) < MIN_BATTERS_COUNT) AddFillerBatter(*this, listLastNames);

    const std::size_t pitchersBefore = listPitchers.size();
    while (StartersCount() < MIN_STARTERS_COUNT) AddFillerPitcher(*this, listLastNames, true);
    while (RelieversCount() < MIN_RELIEVERS_COUNT) AddFillerPitcher(*this, listLastNames, false);
    // Only a staff that has grown is put in order again, so an unchanged one keeps its rotation.
    if (listPitchers.size() > pitchersBefore) rotatePitchersLineup(false);
}

void BaseballTeam::PrepareForGame() {
    // A short bullpen alone does not trigger the filling, but once it starts, it brings the
    // bullpen up to its minimum too.
    if (std::ssize(listBatters) >= BATTING_LINEUP_COUNT && StartersCount() > 0) return;
    fillEmptyPlayerSpots(DataContainer::Instance().getListLastNames());
    // Fillers come with random positions, so the lineup has to be arranged again.
    organizePositions();
}

}  // namespace torvek
