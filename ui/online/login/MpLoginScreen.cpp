/*
 * Creates the multiplayer account from the coach team and moves on to the dashboard. OnNavigateTo
 * skips the form when an account exists; otherwise OnJoinClick writes the team, logs in, uploads
 * the team and saves the account, in that order.
 */
#include "ui/online/login/MpLoginScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "platform/Log.h"
#include "ui/online/base/MpMatch.h"

namespace torvek {

REGISTER_SCREEN(MpLoginScreen, "MP/MpLoginScreen");

std::string_view MpLoginScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_LOGIN";
}

void MpLoginScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack && DovrinService::HasAccount()) ReplaceWith("MP/MpDashboard");
}

void MpLoginScreen::OnJoinClick() {
    // The loading cover doubles as the guard against a second tap while a login is under way.
    if (LoadingLayout.IsShown()) co_return;
    JoinButton.SetEnabled(false);
    LoadingLayout.ShowWith(GetString("mp_login_loading"));

    // Declared outside the try so that the code after it can tell the failures apart: null means
    // that the login itself did not succeed, while an account means that only a later step, such
    // as the upload, threw.
    std::shared_ptr<DovrinUser> account;
    try {
        // Written before the login, so a team that cannot be written stops the process before the
        // server is asked for an account.
        auto writing = MpMatch::WriteTeam(coachTeam);
        const std::string teamAsJson = co_await writing;
        const std::string sessionId = AbstractMpScreen::GetSessionId();
        auto login = DovrinApi::Login(sessionId, BackendService::Instance().GetGamerTag());
        account = co_await login;
        if (!account || account->Id.empty()) co_return OnLoginError();
        Logger::Log("Result from login is " + account->gamerTag);
        auto upload = DovrinApi::SaveTeam(sessionId, teamAsJson);
        co_await upload;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        OnLoginError();
        if (!account) co_return;
    }

    DovrinService::SaveUserAccount(*account);
    ToastWithTranslation("mp_account_creation_success");
    AbstractMpScreen::SendAnalyticsEvent("EVENT_MP_ACCOUNT_CREATED");
    ReplaceWith("MP/MpDashboard");
}

void MpLoginScreen::OnLoginError() {
    HideLoading();
    ToastWithTranslation("mp_account_creation_error");
}

void MpLoginScreen::HideLoading() {
    JoinButton.SetEnabled(true);
    LoadingLayout.Hide();
}

}  // namespace torvek

#include "moc_MpLoginScreen.cpp"
