#pragma once

#include <map>
#include <optional>

#include "engine/core/model/GameSettings.h"
#include "online/BackendService.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// The careers of all users compared, one statistic at a time, once the user has agreed to post theirs; and where the
// operators' reward items for the best places arrive.
class LeaderboardsScreen : public AbstractPlayerScreen, public ILeaderboardListener {
    Q_OBJECT

public:
    VIEW(Dropdown, Tabs);
    VIEW(Rows, Entries);
    VIEW(Group, LoadingLayout);
    VIEW(Group, ErrorLayout);
    VIEW(Group, AgreementLayout);
    VIEW(GamePopup, RewardLayout);
    VIEW(Label, RewardName);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void UpdateTabIndex(int index);
    Q_INVOKABLE ACTS void OnAcceptClick();
    Q_INVOKABLE ACTS void OnConsumeItemClick();

    void OnLeaderboardLoaded(int index, const hosted::LeaderboardResult& result) override;
    void OnLeaderboardLoadingError(int index) override;

private:
    void UpdateUi();
    void AddLeaderboardCell(const hosted::LeaderboardEntry& entry);
    void LoadItemsFromBackend();
    void DisplayConsumableItem(const hosted::ItemInstance& item);

    int selectedTabIndex = 0;
    std::map<int, hosted::LeaderboardResult> mapCacheIndexAndResult;  // for the screen's life; errors are not kept
    GameSettings settings;
    std::optional<hosted::ItemInstance> itemToConsume;
    bool hasMadeFirstLoading = false;
};

}  // namespace torvek
