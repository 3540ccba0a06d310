/*
 * Plays the coach's basketball game to its end in one step, runs the draft by automatic picks, and
 * makes contract offers before it sets the lineup. Step in the base class calls these methods, and
 * each fetches the season anew, so none is held between steps.
 */
#include "engine/career/autopilot/BasketballAutopilot.h"

#include "engine/basketball/market/DraftDay.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/autopilot/RosterPlan.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr RosterPlan ROSTER_PLAN{.wantedPlayers = 12, .corePlayers = 7, .oldestToSign = 33};

BasketballSeason& League() {
    return Require(BasketballDataContainer::Instance().GetSeason(), "season");
}

}  // namespace

void BasketballAutopilot::PlayGame() {
    const GameSettings settings;
    const auto game = CoachGame::StartOrResume(League(), settings);
    CoachGame::SkipToEnd(*game);
    // Waited for, so that the finished game is saved before Close works on it.
    CoachGame::SaveProgress(game).Wait();
    CoachGame::Close(League(), *game, settings);
}

void BasketballAutopilot::RunDraft() {
    DraftDay draft(BasketballDataContainer::Instance().GetSeason());
    while (!draft.IsOver()) draft.PickAutomatically();
    draft.Finish();
}

void BasketballAutopilot::ManageRoster() {
    const auto coachTeam = League().getTeamById(DataContainer::Instance().getPlayerTeamId());
    ROSTER_PLAN.MakeOffers(League(), Require(coachTeam, "coach's team"));
    // Comes after the offers, so that the positions take in whoever they brought.
    coachTeam->OrganizePositions();
}

}  // namespace torvek
