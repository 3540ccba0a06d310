// The end of the draft: the only step that changes the league.
#include <stdexcept>

#include "engine/basketball/market/DraftDay.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/rules/CommonDraftEngine.h"
#include "engine/core/util/Require.h"

namespace torvek {

void DraftDay::Finish() {
    if (!IsOver()) throw std::logic_error("The draft has picks left");
    if (!IsDraftDay() || season->hasDraftedPlayers) return;

    const auto finished = CommonDraftEngine::ToFinishedPicks(picks);
    for (const auto& pick : finished) {
        if (pick.player) CommonDraftEngine::SignDraftedPlayer(pick, true);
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

    CommonDraftEngine::CreditColleges(finished, coachTeam->id);
    Require(store.GetPlayer(), "coach profile").OnDraftEnd();
    store.SavePlayer();
    CommonDraftEngine::SendDraftRankings(finished, *draftClass, coachTeam->id);
}

}  // namespace torvek
