/*
 * Fills the tab with the coach's team and shows the outside links that have a setting behind them.
 * The click handlers open other screens, pass an address to OsTaskHelper or go back to the main
 * menu. They do not test their address: OnNavigateTo has already hidden the buttons whose setting
 * is empty.
 */
#include "ui/shell/more/MoreScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/career/IOnlineAccount.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/AppSettings.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(MoreScreen, "MoreScreen");

std::string_view MoreScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_MORE;
}

void MoreScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    // The base class goes first, since coachTeam is dereferenced right after it.
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    TeamBackground.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    TeamName.SetText(coachTeam->teamCompleteName());
    CoachName.SetText(GetString("more_coach", coachTeam->coachName));

    const AppSettings& settings = AppSettings::Instance();
    RateGameButton.SetVisible(!settings.packageId.empty());
    SupportButton.SetVisible(!settings.supportMail.empty());
    DiscordButton.SetVisible(!settings.chatAddress.empty());
    TwitterButton.SetVisible(!settings.shortMessagesAddress.empty());
    RedditButton.SetVisible(!settings.forumAddress.empty());
    MixerButton.SetVisible(!settings.streamingAddress.empty());
}

void MoreScreen::OnHelpClick() {
    LoadScreen("More/Help");
    // The starter step is credited for opening help, whatever is read there.
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::OPEN_HELP);
}

void MoreScreen::OnNewsletterClick() {
    SendEvent(AnalyticsConstants::EVENT_MORE_NEWSLETTER);
    LoadScreen("More/RegisterNewsletter");
}

void MoreScreen::OnRateGameClick() {
    OsTaskHelper::OpenStorePage();
}

void MoreScreen::OnSupportClick() {
    // The subject is percent-encoded because a gamer tag may hold characters that mean something
    // in a link. An ampersand would otherwise end the subject early; "A & B" becomes
    // "A%20%26%20B".
    const auto subject = QString::fromStdString("KTZ21-Request from " + IOnlineAccount::Current().GetGamerTag());
    OsTaskHelper::OpenLink("mailto:" + AppSettings::Instance().supportMail +
                           "?subject=" + QUrl::toPercentEncoding(subject).toStdString());
}

void MoreScreen::OnDiscordClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().chatAddress);
}

void MoreScreen::OnTwitterClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().shortMessagesAddress);
}

void MoreScreen::OnRedditClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().forumAddress);
}

void MoreScreen::OnMixerClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().streamingAddress);
}

void MoreScreen::OnMainMenuClick() {
    // Comes before the scene change, because the main menu reads DataContainer as it opens to
    // decide whether to offer the last career.
    DataContainer::Instance().RestartGame();
    Manager().DisplayScene(Scenes::MAIN_MENU);
}

}  // namespace torvek

#include "moc_MoreScreen.cpp"
