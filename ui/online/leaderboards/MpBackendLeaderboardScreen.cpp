/*
 * Shows one leaderboard of the multiplayer server, picked by the id in the navigation arguments.
 * Each arrival sets the title and requests the list anew; the answer becomes one cell per user,
 * and a tap on a cell opens that user's profile. A list that cannot be loaded closes the screen
 * with a message.
 */
#include "ui/online/leaderboards/MpBackendLeaderboardScreen.h"

#include <algorithm>

#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/models/DovrinUser.h"
#include "platform/Log.h"
#include "ui/online/base/MpArgs.h"
#include "ui/online/leaderboards/LeaderboardCell.h"

namespace torvek {

REGISTER_SCREEN(MpBackendLeaderboardScreen, "MP/MpBackendLeaderboardScreen");

namespace {

// Ids are matched exactly; one that is not listed here gets the general title instead of failing.
std::string_view TitleKeyOf(const std::string& leaderboardId) {
    if (leaderboardId == "elo") return "mp_leaderboard_elo";
    if (leaderboardId == "contestPoints") return "mp_leaderboard_contestPoints";
    if (leaderboardId == "liveEventPoints") return "mp_leaderboard_liveEventPoints";
    return "mp_leaderboard_title";
}

}  // namespace

std::string_view MpBackendLeaderboardScreen::GetScreenNameForAnalytics() const {
    return "EVENT_TOURNAMENT_LEADERBOARD";
}

void MpBackendLeaderboardScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // On a return the id from the first arrival stays in place, and the same leaderboard is loaded
    // again below.
    if (const auto* given = args.As<MpLeaderboardArgs>(); given && !fromBack) leaderboardId = given->LeaderboardId;
    BoardTitle.SetText(GetString(TitleKeyOf(leaderboardId)));
    LoadLeaderboard();
}

void MpBackendLeaderboardScreen::LoadLeaderboard() {
    LoadingLayout.ShowWith({});
    try {
        auto request = DovrinApi::GetLeaderboardData(GetSessionId(), leaderboardId);
        const auto users = co_await request;
        // An absent list is turned into an exception to share the catch below. An empty list is no
        // error: it shows no entries and no trophy hint.
        if (!users) throw std::runtime_error("List null");
        OnLeaderboardLoaded(*users);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        LoadingLayout.Hide();
        ToastWithTranslation("mp_gamescore_loading_error");
        Finish(true);
    }
}

void MpBackendLeaderboardScreen::OnLeaderboardLoaded(const std::vector<DovrinUser>& listUsers) {
    LoadingLayout.Hide();
    Entries.Clear();
    for (const DovrinUser& user : listUsers) AddLeaderboardCell(user);
    // The trophy beside the best places is said in words above them.
    const bool hasTrophy = std::ranges::any_of(listUsers, [](const DovrinUser& user) {
        // One user among the first ten is enough: ranks 9 to 20 bring the hint up, ranks 11 to 20
        // do not.
        return user.Rank >= 1 && user.Rank <= LeaderboardCell::MP_TROPHY_RANK;
    });
    TrophyHint.SetVisible(hasTrophy);
    if (hasTrophy) TrophyHint.SetText(GetString("mp_leaderboard_trophy_hint", LeaderboardCell::MP_TROPHY_RANK));
}

void MpBackendLeaderboardScreen::AddLeaderboardCell(const DovrinUser& user) {
    auto& cell = Entries.Add<LeaderboardCell>();
    cell.SetLeaderboardMpUser(mpFranchises, user, true, BackendService::Instance().GetGamerTag());
    // The user is captured by value because the callback outlives the list, which ends with
    // LoadLeaderboard.
    cell.onClick = [this, user] { OnUserClick(user); };
}

void MpBackendLeaderboardScreen::OnUserClick(const DovrinUser& user) {
    ProfilePopup.Show(user, true);
}

}  // namespace torvek

#include "moc_MpBackendLeaderboardScreen.cpp"
