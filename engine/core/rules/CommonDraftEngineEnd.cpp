// The end of a draft: the same rookie deal and the same report card in every sport.
#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/DraftClass.h"
#include "engine/core/model/IUniversityDirectory.h"
#include "engine/core/model/SportsContract.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/CommonDraftEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr int ROOKIE_CONTRACT_YEARS = 1;
constexpr int DRAFTED_MORALE_BONUS = 50;
constexpr int POINTS_PER_GRADE = 2;
// Reached at 160 points, as a grade is half the points.
constexpr int MAX_GRADE = 80;

}  // namespace

// The pick must have a player, so passes have to be left out by the caller. Round, contract and
// morale are set before the team receives him, so he joins it already signed.
void CommonDraftEngine::SignDraftedPlayer(const FinishedPick& pick, bool reorganizePitchingStaff) {
    pick.player->draftRound = pick.round;
    // One year at no money, as a minor team contract.
    pick.player->currentContract =
        std::make_shared<SportsContract>(ROOKIE_CONTRACT_YEARS, 0, /*isExtension=*/false, /*isMinorTeam=*/true);
    pick.player->addOrRemoveMorale(DRAFTED_MORALE_BONUS);
    pick.team->addNewPlayer(pick.player, reorganizePitchingStaff);
}

void CommonDraftEngine::CreditColleges(const std::vector<FinishedPick>& picks, const std::string& coachTeamId) {
    for (const FinishedPick& pick : picks) {
        // Passes and the picks of other teams earn no credit here.
        if (pick.player && pick.team->id == coachTeamId) AddUniversityDraftedPlayer(*pick.player);
    }
    IUniversityDirectory& directory =
        Require(DataContainer::Instance().Wiring.universityDirectory, "university directory");
    // The ranking follows the credits so that it counts them, and the save comes last so that it
    // stores both.
    directory.OnDraftEnded();
    directory.SaveListUniversities();
}

void CommonDraftEngine::SendDraftRankings(const std::vector<FinishedPick>& picks, const DraftClass& draftClass,
                                          const std::string& coachTeamId) {
    TeamList teams;
    DraftPicksByTeam drafted;
    OrderedMap<std::string, int> points;
    for (const FinishedPick& pick : picks) {
        // The lookup below creates the team's entry even for a pass, so a team is listed once, at
        // its first pick. One that only passed stays in the ranking with no players and 0 points.
        if (!drafted.contains(pick.team->id)) teams.push_back(pick.team);
        RefList<SportsPlayer>& players = drafted[pick.team->id];
        if (!pick.player) continue;
        players.push_back(pick.player.get());
        // Rounds count from 1 in a pick, but the quality is asked for with a round from 0.
        points[pick.team->id] += draftClass.getDraftPickQuality(*pick.player, pick.round - 1);
    }

    // Sorted by points, not by grade, so teams that share the top grade still rank by what they
    // earned.
    teams = ListExtensions::OrderByDescending(teams, [&points](const auto& team) { return points[team->id]; });
    std::vector<int> grades;
    // Grades run parallel to the sorted teams. Whole division drops the half: 101 points give 50,
    // while 170 would give 85 and are held at 80.
    for (const auto& team : teams) grades.push_back(std::min(MAX_GRADE, points[team->id] / POINTS_PER_GRADE));

    DataContainer& store = DataContainer::Instance();
    store.GetPostmanEngine().sendPostDraftRankingMessage(store.GetPersonaEngine(), store.GetKelvarEngine(), drafted,
                                                         teams, grades, coachTeamId);
}

}  // namespace torvek
