#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/widgets/BottomView.h"
#include "ui/shell/season/DevMenu.h"
#include "ui/shell/season/PlayoffsView.h"
#include "ui/shell/season/SeasonStatsTab.h"

namespace torvek {

// The season tab: standings, the last day's scores, statistics and, in their time, the playoffs.
class SeasonScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Label, ToolbarTitle);
    VIEW(Picture, ToolbarBackground);
    VIEW(Group, ScheduleButton);
    VIEW(Group, DevMenuButton);
    VIEW(Dropdown, Tabs);  // the playoffs' comes first while there is one
    VIEW(PlayoffsView, PlayoffsView);
    VIEW(Rows, Standings);
    VIEW(Rows, Scoreboard);
    VIEW(SeasonStatsTab, SeasonStats);
    VIEW(BottomView, BottomView);
    VIEW(DevMenu, DevMenu);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OpenDevMenu() { DevMenu.Show(); }

private:
    void UpdateToolbarUi();
    void UpdateStandingsUi();
};

}  // namespace torvek
