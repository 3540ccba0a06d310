#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/GenericStringPickerPopup.h"
#include "ui/roster/lineup/LineupCell.h"

namespace torvek {

// Finds players of the league, or free agents, by the start of their name, position and level.
class SearchScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int PLAYERS_TO_DISPLAY_COUNT = 50;

    VIEW(Input, FilterField);
    VIEW(Dropdown, PositionChoice);  // 0 is any, in this one and the next
    VIEW(Dropdown, LevelChoice);
    VIEW(Dropdown, SortChoice);
    VIEW(Toggle, SortForFreeAgentsToggle);

    VIEW(Label, ResultsCountLabel);
    VIEW(GameBottomSheet, ResultsLayout);
    VIEW(StatsHeader, Header);
    VIEW(Rows, Content);
    VIEW(GenericStringPickerPopup, StatsDisplayPopup);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnSearchClick(bool displayResults);
    Q_INVOKABLE void OnStatsDisplayClick();

private:
    std::vector<std::shared_ptr<BasketballPlayer>> FindPlayers() const;
    void SelectPlayer(const std::string& playerId);
};

}  // namespace torvek
