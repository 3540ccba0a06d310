/*
 * Shows one franchise, chosen by the id in the navigation arguments, and lets a member leave it.
 * Arriving forward finds the franchise and the current tournament, and UpdateUi then fills the
 * views from these two. Leaving goes in two steps: OnLeaveFranchiseClick checks the points and
 * opens the sheet, and OnValidateLeaveFranchise asks the server, reloads the user's data and
 * closes the screen.
 */
#include "ui/online/franchise/MpFranchiseScreen.h"

#include "engine/core/util/Strings.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpFranchises.h"
#include "online/models/MpTournament.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/os/OsServices.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/online/base/MpArgs.h"

namespace torvek {

REGISTER_SCREEN(MpFranchiseScreen, "MP/MpFranchiseScreen");

namespace {

constexpr int CLOSE_DELAY_MS = 32;

}  // namespace

std::string_view MpFranchiseScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_FRANCHISE";
}

void MpFranchiseScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the franchise and tournament found on the first arrival, since the
    // arguments are read on the way forward only.
    if (fromBack) return;
    const auto* given = args.As<MpFranchiseArgs>();
    franchise = given ? mpFranchises.GetFranchiseById(given->FranchiseId) : nullptr;
    // UpdateUi and GetFranchiseContestWins use the franchise without a null check, so an absent
    // argument or an unknown id must end here.
    if (!franchise) return FinishSoon(CLOSE_DELAY_MS);
    currentTournament = DovrinService::GetTournamentInfo();
    UpdateUi();
}

void MpFranchiseScreen::UpdateUi() {
    DiscussionButton.SetVisible(!AppSettings::Instance().forumAddress.empty());
    // The menu is for the user's own franchise; somebody else's is shown without it.
    MenuButton.SetVisible(currentMpFranchise && currentMpFranchise->Id == franchise->Id);
    Name.SetText(franchise->Name);
    Name.SetColor(ColorUtils::ParseColor(franchise->Color));
    Motto.SetText(franchise->Description);
    Logo.SetSprite(franchise->AltLogo);
    ContestWins.SetVisible(currentTournament != nullptr);
    if (currentTournament)
        ContestWins.SetText(
            GetString("mp_tournament_franchise_contest_wins",
                      Strings::countOf(GetFranchiseContestWins(), GetString("mp_tournament_franchise_contest_win"))));
}

int MpFranchiseScreen::GetFranchiseContestWins() const {
    // By id: the server lists the franchises in no fixed order, and one that it does not list has won nothing.
    return currentTournament ? currentTournament->GetRankingOf(franchise->Id).wins : 0;
}

void MpFranchiseScreen::OnLeaveFranchiseClick() {
    if (!currentMpProfile) return;
    // The limit itself still passes: 25 points open the sheet, 26 give the message.
    if (currentMpProfile->ContestPoints > MAX_POINTS_TO_LEAVE_FRANCHISE) {
        return ToastWithTranslation("mp_franchise_leave_too_much_points");
    }
    LeaveSheet.Show();
}

void MpFranchiseScreen::OnValidateLeaveFranchise() {
    LeaveSheet.Hide();
    LoadingLayout.ShowWith({});
    try {
        auto leaving = DovrinApi::LeaveFranchise(GetSessionId());
        const auto reply = co_await leaving;
        // An absent reply and a refusal end the same way: the screen stays open and the user data
        // is not reloaded.
        if (!reply || reply->IsRefusal()) {
            LoadingLayout.Hide();
            co_return ToastWithTranslation("tournament_load_error");
        }
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        LoadingLayout.Hide();
        co_return ToastWithTranslation("tournament_load_error");
    }
    LoadingLayout.Hide();
    Finish(true);
}

void MpFranchiseScreen::OnDiscussionClick() {
    const std::string& page = AppSettings::Instance().forumAddress;
    if (!page.empty()) OsServices::Instance().links->Open(page);
}

}  // namespace torvek

#include "moc_MpFranchiseScreen.cpp"
