/*
 * Checks an address typed by the user, sends it to the online account and closes the screen on
 * success. The click handler is a coroutine: it raises the waiting state before the request and
 * lowers it only on failure, since success finishes the screen. Register turns exceptions into
 * false, so the handler has a single failure path for a refusal and an error alike.
 */
#include "ui/shell/newsletter/RegisterNewsletterScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/career/IOnlineAccount.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/RegexUtilities.h"
#include "platform/Log.h"

namespace torvek {

REGISTER_SCREEN(RegisterNewsletterScreen, "More/RegisterNewsletterScreen");

std::string_view RegisterNewsletterScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_NEWSLETTER;
}

void RegisterNewsletterScreen::OnValidateClick() {
    // The cover is up while a request is pending, so a second tap ends here and the address isn't
    // sent twice at once.
    if (LoadingLayout.IsShown()) co_return;
    const std::string email = StringExtensions::Trim(EmailField.Text());
    if (!RegexUtilities::IsValidEmail(email)) co_return ToastWithTranslation("newsletter_error");

    SetWaiting(true);
    auto registration = Register(email);
    const bool isRegistered = co_await registration;
    if (!isRegistered) {
        ToastWithTranslation("mp_gamescore_loading_error");
        co_return SetWaiting(false);
    }
    ToastWithTranslation("newsletter_success");
    SendEvent(AnalyticsConstants::EVENT_NEWSLETTER_SIGNED);
    Finish();
}

Task<bool> RegisterNewsletterScreen::Register(std::string email) {
    try {
        IOnlineAccount& account = IOnlineAccount::Current();
        auto request = account.RegisterToNewsletter(email, account.GetGamerTag(), coachTeam->coachName);
        co_return co_await request;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        co_return false;
    }
}

void RegisterNewsletterScreen::SetWaiting(bool isWaiting) {
    isWaiting ? LoadingLayout.Show() : LoadingLayout.Hide();
    ValidateButton.SetEnabled(!isWaiting);
}

}  // namespace torvek

#include "moc_RegisterNewsletterScreen.cpp"
