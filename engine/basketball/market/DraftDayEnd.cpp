// The end of the draft: the only step that changes the league.
#include <algorithm>
#include <stdexcept>

#include "engine/basketball/market/DraftDay.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/CommonDraftEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "franchise/colleges/UniversityEngine.h"

namespace torvek {
namespace {

constexpr int ROOKIE_CONTRACT_YEARS = 1;
constexpr int DRAFTED_MORALE_BONUS = 50;
constexpr int POINTS_PER_GRADE = 2;
constexpr int MAX_GRADE = 80;

void Sign(const DraftDay::Pick& pick) {
    pick.player->draftRound = pick.round;
    pick.player->currentContract =
        std::make_shared<SportsContract>(ROOKIE_CONTRACT_YEARS, 0, /*isExtension=*/false, /*isMinorTeam=*/true);
    pick.player->addOrRemoveMorale(DRAFTED_MORALE_BONUS);
    pick.team->addNewPlayer(pick.player, true);
}

void CreditColleges(const std::vector<DraftDay::Pick>& picks, const BasketballTeam& coachTeam) {
    for (const DraftDay::Pick& pick : picks) {
        if (pick.player && pick.team->id == coachTeam.id) CommonDraftEngine::AddUniversityDraftedPlayer(*pick.player);
    }
    UniversityEngine::GetInstance().OnDraftEnded();
    UniversityEngine::GetInstance().SaveListUniversities();
}

// A team that had no pick is not ranked; equal points keep the order of the first picks.
void SendRankings(const std::vector<DraftDay::Pick>& picks, const DraftClass& draftClass,
                  const BasketballTeam& coachTeam) {
    BasketballTeamList teams;
    DraftPicksByTeam drafted;
    OrderedMap<std::string, int> points;
    for (const DraftDay::Pick& pick : picks) {
        if (!drafted.contains(pick.team->id)) teams.push_back(pick.team);
        RefList<SportsPlayer>& players = drafted[pick.team->id];
        if (!pick.player) continue;
        players.push_back(pick.player.get());
        points[pick.team->id] += draftClass.getDraftPickQuality(*pick.player, pick.round - 1);
    }

    teams = ListExtensions::OrderByDescending(teams, [&points](const auto& team) { return points[team->id]; });
    std::vector<int> grades;
    for (const auto& team : teams) grades.push_back(std::min(MAX_GRADE, points[team->id] / POINTS_PER_GRADE));

    DataContainer& store = DataContainer::Instance();
    store.GetPostmanEngine().sendPostDraftRankingMessage(store.GetPersonaEngine(), store.GetKelvarEngine(), drafted,
                                                         teams, grades, coachTeam.id);
}

}  // namespace

void DraftDay::Finish() {
    if (!IsOver()) throw std::logic_error("The draft has picks left");
    if (!IsDraftDay() || season->hasDraftedPlayers) return;

    for (const Pick& pick : picks) {
        if (pick.player) Sign(pick);
    }
    for (const auto& team : listSortedTeams) {
        team->FirstPickTeamGivenToId.clear();
        team->SecondPickTeamGivenToId.clear();
    }
    season->setHasDraftedPlayers(true);

    // This one write holds every signing and every spent pick. Killed before it, the draft is held again; killed
    // after it, the next visit finds the class used up.
    BasketballDataContainer::Instance().SaveSeason(false);
    DataContainer& store = DataContainer::Instance();
    store.SaveDraftClass(nullptr);

    CreditColleges(picks, *coachTeam);
    Require(store.GetPlayer(), "coach profile").OnDraftEnd();
    store.SavePlayer();
    SendRankings(picks, *draftClass, *coachTeam);
}

}  // namespace torvek
