/*
 * Draws the team's banner and handles the tiles that must test something, or pass an argument,
 * before another screen opens. Each guarded handler tests its conditions in order and returns with
 * a toast at the first that fails, so a tap gives at most one message and a refused tap loads no
 * screen.
 */
#include "ui/franchise/clubhouse/ClubhouseScreen.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "online/BackendService.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

REGISTER_SCREEN(ClubhouseScreen, "ClubhouseScreen");

std::string_view ClubhouseScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_MANAGE_TEAM;
}

void ClubhouseScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateHeaderUi();
}

void ClubhouseScreen::UpdateHeaderUi() {
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamHeaderLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    TeamName.SetText(coachTeam->teamCompleteName());
}

void ClubhouseScreen::OnRosterClick() {
    LoadScreen("LineupScreen", LineupArgs{.TeamId = coachTeam->id, .IsRosterMode = true});
}

void ClubhouseScreen::OnTradesClick() {
    if (!season->areTradesOpen()) return ToastWithTranslation("trades_closed");
    // With one offer or more the tile opens the list; with none it goes straight to TradesScreen.
    const bool hasOffers = !DataContainer::Instance().getListTradeOffers().empty();
    LoadScreen(hasOffers ? "Clubhouse/TradesListScreen" : "Clubhouse/TradesScreen");
}

void ClubhouseScreen::OnBlacktopClick() {
    if (BackendService::Instance().IsCheater()) return ToastWithTranslation("cheat_feature_blocked");
    if (HasGameInProgress()) return ToastWithTranslation("blacktop_game_progress_error");
    LoadScreen("Blacktop/Blacktop");
}

void ClubhouseScreen::OnDailyBonusClick() {
    DailyBonusView.Show(season, coachTeam);
}

void ClubhouseScreen::OnRivalryClick() {
    if (!DataContainer::Instance().GetNeverendingEngine().hasStartedVoskarChapter(*playerProfile)) {
        // The award changes only the wording, not the lock: a team that holds it is told that the
        // rivalry opens soon.
        const bool isNear = coachTeam->hasAward(SportsTeam::AWARD_OSTRAND_AWARD);
        return ToastWithTranslation(isNear ? "rivalry_locked_open_soon" : "rivalry_locked");
    }
    // Tested after the chapter, so a coach who has this flag set but has not started the chapter
    // still gets one of the locked messages.
    if (playerProfile->isVoskarDisabled) return ToastWithTranslation("rivalry_error_disabled");
    LoadScreen("Clubhouse/Rivalry");
}

}  // namespace torvek

#include "moc_ClubhouseScreen.cpp"
