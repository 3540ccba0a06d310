/*
 * Runs the coach's football team unattended, through the day step, the draft and the roster. Each
 * step fetches the season and the team anew through the two helpers below, so no reference is held
 * between steps. The roster step makes its offers first and organizes the team afterwards.
 */
#include "engine/career/autopilot/FootballAutopilot.h"

#include "engine/career/autopilot/RosterPlan.h"
#include "engine/career/football/FootballDraftDay.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/Require.h"
#include "engine/football/roster/FootballTeamHelper.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek {
namespace {

// With 40 wanted, a squad of 37 with no offers pending leaves three spots to bid for.
constexpr RosterPlan ROSTER_PLAN{.wantedPlayers = 40, .corePlayers = 22, .oldestToSign = 32};

FootballSeason& League() {
    return Require(FootballDataContainer::Instance().GetSeason(), "season");
}

FootballTeam& CoachTeam() {
    return Require(League().getTeamById(DataContainer::Instance().getPlayerTeamId()), "coach's team");
}

}  // namespace

// Football has no game on screen: the day step plays the coach's game with the others.
void FootballAutopilot::PlayGame() {
    League().prepareToFinishDay();
}

void FootballAutopilot::RunDraft() {
    FootballDraftDay::RunDraft(League());
}

void FootballAutopilot::ManageRoster() {
    FootballTeam& team = CoachTeam();
    ROSTER_PLAN.MakeOffers(League(), team);
    FootballTeamHelper::organizeTeam(team);
}

}  // namespace torvek
