#pragma once

#include "ui/franchise/farm/EditMinorTeamSheet.h"
#include "ui/franchise/farm/FarmScreen.h"
#include "ui/roster/lineup/LineupCell.h"

namespace torvek {

// The farm team's record and players. Players are sent down and called up from their own screens.
class MinorTeamScreen : public FarmScreen {
    Q_OBJECT

public:
    VIEW(Label, TeamRecordLabel);
    VIEW(Label, TeamRecordPercentageLabel);
    VIEW(Label, TeamRecordDescriptionLabel);
    VIEW(StatsHeader, LineupHeader);
    VIEW(Rows, PlayersList);
    VIEW(Label, TrainingHint);
    VIEW(EditMinorTeamSheet, EditMinorTeamSheet);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnTrainingClick() { LoadScreen("Clubhouse/TrainingScreen"); }

private:
    void UpdateUi();
    void UpdateRecordUi();
    void UpdatePlayersUi();
    void SelectPlayer(const SportsPlayer& player);
};

}  // namespace torvek
