/*
 * Declares a ranking row and the screen that fills up to MAX_PLAYERS of them for the chosen
 * statistic.
 */
#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class RankingCell : public Cell {
    Q_OBJECT

public:
    VIEW(Group, CellBackground);
    VIEW(Label, Rank);
    VIEW(Picture, TeamLogo);
    VIEW(Label, PlayerName);
    VIEW(Label, TeamName);
    VIEW(Label, StatsLabel);
};

// The league's best players in one statistic of this season.
class RankingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int MAX_PLAYERS = 25;

    // Its index is used as a position in the table of statistics, so the options must keep that
    // table's order.
    VIEW(Dropdown, SelectedTabIndex);
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void UpdateTabIndex();

private:
    void UpdateUi();
};

}  // namespace torvek
