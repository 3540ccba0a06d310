#include "engine/career/autopilot/BaseballAutopilot.h"

#include "engine/baseball/market/BaseballDraftEngine.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/career/autopilot/RosterPlan.h"
#include "engine/career/baseball/InternationalPick.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr RosterPlan ROSTER_PLAN{.wantedPlayers = 23, .corePlayers = 12, .oldestToSign = 33};

BaseballSeason& League() {
    return Require(BaseballDataContainer::Instance().GetSeason(), "season");
}

BaseballTeam& CoachTeam() {
    return Require(League().getTeamById(DataContainer::Instance().getPlayerTeamId()), "coach's team");
}

}  // namespace

// Baseball has no game on screen: the day step plays the coach's game with the others.
void BaseballAutopilot::PlayGame() {
    BaseballSeason& season = League();
    if (season.IsInternationalPickDay()) InternationalPick::Make(season, InternationalPick::BestProspect());
    season.prepareToFinishDay();
}

void BaseballAutopilot::RunDraft() {
    BaseballDraftEngine::RunDraft(League());
}

// A scout who has found somebody is told to take a close look.
void BaseballAutopilot::ManageRoster() {
    ROSTER_PLAN.MakeOffers(League(), CoachTeam());
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
    if (const auto& scouts = scouting.GetListScouts()) {
        for (const auto& scout : *scouts) {
            if (scout->IsWaitingADecision) scouting.SetScoutingDecision(*scout, Scout::ACCURACY_HIGH);
        }
    }
}

}  // namespace torvek
