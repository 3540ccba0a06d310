#pragma once

#include <memory>

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

class FootballSeason;
class FootballStrategyNode;
class FootballTeam;

// One play that a team's play-call learner has tallied, and how often it has worked.
class StrategyDashboardCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, StrategyName);
    VIEW(Label, StrategySide);
    VIEW(Label, StrategySuccessRate);
    VIEW(Progress, StrategySuccessBar);

    // A play that the playbook no longer holds is shown by its id.
    void SetStrategyNode(const FootballStrategyNode& strategyNode, bool isOffense);
};

// What a football team has learned of its play calls: the offense plays first, then the defense plays, in the order
// in which it first called them. It only reads the season.
class StrategiesDashboardScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, TeamName);
    VIEW(Rows, Content);

    // StrategiesDashboardArgs name the team; without them it is the coach's.
    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    void UpdateUi();

private:
    void AddStrategyCell(const FootballStrategyNode& node, bool isOffense);

    std::shared_ptr<FootballSeason> season;
    std::shared_ptr<FootballTeam> selectedTeam;
};

}  // namespace torvek
