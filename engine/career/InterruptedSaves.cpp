/*
 * Repairs a career whose files disagree, taking the season as the truth. It counts a year that was
 * archived but not counted, takes players who are elsewhere in the league off the farm team, and
 * has a scheduled season delete its unlisted game days. The first two repairs look for their own
 * damage and write only when they find it.
 */
#include "engine/career/InterruptedSaves.h"

#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::InterruptedSaves {
namespace {

// Left uncounted, the year would lose its place in the history to the next one.
void CountArchivedSeason(const Season& season, PlayerProfile& coach) {
    // A complete season is still waiting to be closed, so its year is left alone. Otherwise, a
    // count of 3 with year 3 already in the history means that the count was not raised.
    if (season.isSeasonComplete() || !SportWiring::Current().IsInHistory(coach.SeasonsCount)) return;
    coach.IncreaseSeasonsCount();
    DataContainer::Instance().SavePlayer();
}

void DropPlayersWhoLeftTheFarm(const Season& season) {
    const auto farm = DataContainer::Instance().FindMinorTeam();
    if (!farm) return;

    const auto pool = season.FreeAgentPool();
    const PlayerList gone = ListExtensions::Where(farm->Roster(), [&](const auto& player) {
        // Matched by id, against the league's teams first and then the free agents, if there is a
        // pool.
        return season.GetPlayerTeamById(player->id) || (pool && pool->getPlayerById(player->id));
    });
    if (gone.empty()) return;
    farm->removeGivenPlayers(gone);
    DataContainer::Instance().saveMinorTeam();
}

}  // namespace

void Mend() {
    const auto coach = DataContainer::Instance().GetPlayer();
    const auto season = coach ? SportWiring::Current().GetSeason() : nullptr;
    if (!season) return;

    CountArchivedSeason(*season, *coach);
    DropPlayersWhoLeftTheFarm(*season);
    if (const auto scheduled = std::dynamic_pointer_cast<ScheduledSeason>(season)) scheduled->DeleteUnlistedGameDays();
}

}  // namespace torvek::InterruptedSaves
