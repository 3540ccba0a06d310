/*
 * Shows the career leaderboards tab by tab, and hands out reward items found in the user's
 * inventory. UpdateUi decides what appears: the agreement first, then a cached list, else a
 * request whose answer arrives through the listener methods. The first list shown also starts the
 * search for a reward, which DisplayConsumableItem announces and OnConsumeItemClick redeems. The
 * selected tab ties answers to requests, since a list may arrive after the user has moved on.
 */
#include "ui/online/leaderboards/LeaderboardsScreen.h"

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "online/leaderboards/LeaderboardRewards.h"
#include "platform/Log.h"
#include "ui/kit/navigation/NavigationArgs.h"
#include "ui/online/leaderboards/LeaderboardCell.h"

namespace torvek {

REGISTER_SCREEN(LeaderboardsScreen, "Clubhouse/LeaderboardsScreen");

namespace {

constexpr char PREDICTED_CONVERSION_FLAG[] = "predicted_will_leaderboards";

}  // namespace

std::string_view LeaderboardsScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_LEADERBOARD";
}

void LeaderboardsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Read again on a return too, so that UpdateUi judges the agreement by the current settings.
    settings = GetGameSettings();
    if (!fromBack) {
        Tabs.SetOptions(GetStringArray("leaderboards_tabs"));
        Tabs.SetValue(selectedTabIndex);
        RewardLayout.Hide(false);
    }
    UpdateUi();
}

void LeaderboardsScreen::UpdateTabIndex(int index) {
    selectedTabIndex = index;
    Tabs.SetValue(index);
    UpdateUi();
}

void LeaderboardsScreen::UpdateUi() {
    AgreementLayout.SetVisible(!settings.HasEnabledLeaderboards);
    // Until the user agrees, nothing is requested and no earlier entries stay visible.
    if (!settings.HasEnabledLeaderboards) {
        Entries.Clear();
        LoadingLayout.SetVisible(false);
        ErrorLayout.SetVisible(false);
        return;
    }
    ErrorLayout.SetVisible(false);
    Entries.Clear();
    // A tab already loaded is drawn at once through the same method as a fresh answer, without
    // another request.
    if (const auto cached = mapCacheIndexAndResult.find(selectedTabIndex); cached != mapCacheIndexAndResult.end()) {
        return OnLeaderboardLoaded(selectedTabIndex, cached->second);
    }
    LoadingLayout.SetVisible(true);
    BackendService::Instance().LoadLeaderboard(selectedTabIndex, *this, Lifetime());
}

void LeaderboardsScreen::OnLeaderboardLoaded(int index, const hosted::LeaderboardResult& result) {
    LoadingLayout.SetVisible(false);
    // A list for a tab that the user has left meanwhile is neither shown nor kept.
    if (index != selectedTabIndex) return;
    Entries.Clear();
    for (const auto& entry : result.leaderboard) AddLeaderboardCell(entry);
    Entries.ScrollToTop();
    // For a cached list the result is the very object held in the map; try_emplace then finds the
    // key taken and changes nothing.
    mapCacheIndexAndResult.try_emplace(index, result);
    // The exchange returns the old value while setting the flag, so rewards are looked for once
    // per screen, however many tabs are opened.
    if (!std::exchange(hasMadeFirstLoading, true)) LoadItemsFromBackend();
}

void LeaderboardsScreen::AddLeaderboardCell(const hosted::LeaderboardEntry& entry) {
    Entries.Add<LeaderboardCell>().SetLeaderboardEntry(entry, BackendService::Instance().GetGamerTag());
}

// Nothing is cached for a failed tab, so choosing it again sends a new request.
void LeaderboardsScreen::OnLeaderboardLoadingError(int index) {
    LoadingLayout.SetVisible(false);
    if (index == selectedTabIndex) ErrorLayout.SetVisible(true);
}

void LeaderboardsScreen::OnAcceptClick() {
    settings.HasEnabledLeaderboards = true;
    auto saving = SaveGameSettings(settings);
    // The consent is saved before UpdateUi acts on it and asks for the first leaderboard.
    co_await saving;
    if (DataContainer::Instance().GetAnalyticsSender().GetRemoteConfigBool(PREDICTED_CONVERSION_FLAG)) {
        SendEvent("SCREEN_LEADERBOARDS_CONVERSION");
    }
    UpdateUi();
}

void LeaderboardsScreen::LoadItemsFromBackend() {
    BackendService& backend = BackendService::Instance();
    try {
        auto catalog = backend.LoadItemDefinitions();
        // The definitions come before the inventory because DisplayConsumableItem looks up the
        // reward's name among them.
        co_await catalog;
        auto items = backend.LoadItems();
        const auto inventory = co_await items;
        if (!inventory) co_return;
        if (const auto reward = LeaderboardRewards::FirstReward(*inventory)) DisplayConsumableItem(*reward);
    } catch (const std::exception& error) {
        // A failure here is just logged: the leaderboard is already on screen and stays usable
        // without the reward.
        Logger::LogException(error);
    }
}

void LeaderboardsScreen::DisplayConsumableItem(const hosted::ItemInstance& item) {
    itemToConsume = item;
    const auto definition = BackendService::Instance().GetItemById(item.itemId);
    // An item without a definition, or with an unnamed one, is announced by a general text.
    RewardName.SetText(definition && !definition->displayName.empty() ? definition->displayName
                                                                      : GetString("leaderboards_reward_text"));
    RewardLayout.Show();
}

void LeaderboardsScreen::OnConsumeItemClick() {
    if (!itemToConsume) co_return;
    RewardLayout.Hide();
    // A legend who arrives while a league game is under way would be lost when the game resumes.
    if (HasGameInProgress()) co_return ToastWithTranslation("daily_bonus_game_progress");
    // The item is taken out before the first co_await, so a second tap during the request finds
    // nothing and cannot redeem it twice.
    const hosted::ItemInstance item = *std::exchange(itemToConsume, std::nullopt);
    const auto definition = BackendService::Instance().GetItemById(item.itemId);
    if (!definition) co_return;

    auto granting = LeaderboardRewards::ConsumeAndGrant(item, *definition, season, coachTeam);
    const auto grant = co_await granting;
    // The outcomes are tested from failure to success: refused, not consumed, training points,
    // legend. Training points return first, so the arrival screen opens only for a grant without
    // them.
    if (grant.isRefused) co_return ToastWithTranslation("leaderboards_get_reward_invalid");
    if (!grant.isConsumed) co_return ToastWithTranslation("leaderboards_get_reward_error");
    if (grant.trainingPoints > 0) {
        co_return ToastWithTranslation("leaderboards_get_reward_training", grant.trainingPoints);
    }
    if (grant.legend) {
        LoadScreen("PlayerArrival", PlayerDetailsArgs{.TeamId = coachTeam->id, .PlayerId = grant.legend->id});
    }
}

}  // namespace torvek

#include "moc_LeaderboardsScreen.cpp"
