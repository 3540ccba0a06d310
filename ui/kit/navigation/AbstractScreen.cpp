/*
 * Turns a screen's navigation calls into pushes and removals on the manager that holds it. The
 * manager pointer is set only after construction, so none of these calls work in a constructor.
 * Game settings bypass the manager and go through the shared data saver.
 */
#include "ui/kit/navigation/AbstractScreen.h"

#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {

void AbstractScreen::Finish(bool shouldEnablePreviousScreen) {
    GoBack(shouldEnablePreviousScreen);
}

void AbstractScreen::OnBackKey() {
    // On the bottom screen the key does nothing, so the stack is not emptied.
    if (manager->CanGoBack()) Finish(true);
}

void AbstractScreen::NavigateToScreen(const QString& screenName) {
    LoadScreen(screenName.toStdString());
}

void AbstractScreen::LoadScreen(std::string name, INavigationArgs args) {
    manager->LoadScreen(std::move(name), true, std::move(args));
}

void AbstractScreen::ReplaceWith(std::string name, INavigationArgs args) {
    LoadScreen(std::move(name), std::move(args));  // first, so that a failed push leaves this screen in place
    // The new screen is on top by now; this one is removed from beneath it.
    GoBack(false);
}

void AbstractScreen::GoBack(bool shouldEnablePreviousScreen, INavigationArgs resultArgs) {
    manager->Remove(*this, shouldEnablePreviousScreen, std::move(resultArgs));
}

// A screen with nothing to show may be drawn for that moment, and a tap on it would act on nothing.
void AbstractScreen::FinishSoon(int milliseconds) {
    // Raised before the wait, so that the template knows of it for the whole delay.
    isLeaving = true;
    emit isLeavingChanged();
    co_await Delay(Clock::Milliseconds(milliseconds));
    // Not reached if the screen is removed during the delay, because removal cancels its tasks.
    Finish(true);
}

void AbstractScreen::SeePlayerDetails(const SportsTeam* team, const SportsPlayer* player) {
    // The details screen is given only the two ids, so both must be there; otherwise the tap does
    // nothing.
    if (!team || !player || team->id.empty() || player->id.empty()) return;
    LoadScreen("PlayerDetailsScreen", PlayerDetailsArgs{.TeamId = team->id, .PlayerId = player->id});
}

void AbstractScreen::DisplayKelvarArticle(const std::string& articleId) {
    LoadScreen("Inbox/KelvarScreen", KelvarArgs{articleId});
}

GameSettings AbstractScreen::GetGameSettings() {
    const auto saved = DataContainer::Instance().DataSaver->Load<GameSettings>(GameSettings::PREFS_SETTINGS, false);
    // Nothing saved yet means default settings.
    return saved ? *saved : GameSettings();
}

Task<> AbstractScreen::SaveGameSettings(const GameSettings& settings) {
    return DataContainer::Instance().DataSaver->SaveAsync(GameSettings::PREFS_SETTINGS, settings, false);
}

}  // namespace torvek

#include "moc_AbstractScreen.cpp"
