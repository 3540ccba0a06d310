/*
 * Picks out the best-reported prospect abroad and carries out the coach's signing or pass. Make
 * first finds the scout behind the prospect, then has the season complete the pick, and last
 * closes the scouting year with that scout.
 */
#include "engine/career/baseball/InternationalPick.h"

#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"

namespace torvek::InternationalPick {
namespace {

// Matches the report's scout id against the list. The pointer is borrowed from that list, so it
// must not be used after the scout's entry is gone.
Scout* ScoutWhoReported(ScoutingEngine& scouting, const SportsPlayer& prospect) {
    const auto report = scouting.GetReportForProspect(prospect);
    auto& scouts = scouting.GetListScouts();
    if (!report || !scouts) return nullptr;
    const auto scout = ListExtensions::FirstOrDefault(
        *scouts, [&](const auto& candidate) { return candidate->Id == report->ScoutId; });
    return scout.get();
}

}  // namespace

std::shared_ptr<BaseballPlayer> BestProspect() {
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
    std::shared_ptr<BaseballPlayer> best;
    // Starts below zero so that a report rated 0 still counts. On a tie the earlier prospect
    // stays.
    int bestRating = -1;
    for (const auto& prospect : scouting.GetListAllProspects()) {
        const auto report = scouting.GetReportForProspect(*prospect);
        if (report && report->Rating > bestRating) {
            best = prospect;
            bestRating = report->Rating;
        }
    }
    return best;
}

void Make(BaseballSeason& season, const std::shared_ptr<BaseballPlayer>& prospect) {
    if (!season.IsInternationalPickDay()) return;
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
    BaseballTeam& coachTeam = Require(season.getTeamById(DataContainer::Instance().getPlayerTeamId()), "coach's team");

    // Looked up before the season and the scouting engine move on, as it needs the prospect's
    // report. A pass leaves it null.
    Scout* scoutWithPick = prospect ? ScoutWhoReported(scouting, *prospect) : nullptr;
    season.OnInternationalPickDone(coachTeam, prospect, scouting.ScoutingMetadata);
    scouting.CloseScoutingSeason(scoutWithPick);
}

}  // namespace torvek::InternationalPick
