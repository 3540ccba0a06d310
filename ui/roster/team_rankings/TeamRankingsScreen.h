#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// All teams, ranked by one statistic of this season.
class TeamRankingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Dropdown, SelectedTabIndex);
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void UpdateTabIndex();

private:
    void UpdateUi();
    void OnTeamClick(const std::string& teamId) { LoadScreen("LineupScreen", LineupArgs{.TeamId = teamId}); }
};

}  // namespace torvek
