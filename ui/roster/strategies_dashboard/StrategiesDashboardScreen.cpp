/*
 * Lists the plays that a football team's learner has recorded, with their success rates.
 * Navigation picks the season and team, then the rows are rebuilt from the learner's offense and
 * defense nodes. A cell turns a node's strategy id into a play name through the playbook of the
 * football data container. The screen keeps the season and team between visits, so coming back
 * redraws the same team.
 */
#include "ui/roster/strategies_dashboard/StrategiesDashboardScreen.h"

#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/NumberExtensions.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek {

REGISTER_SCREEN(StrategiesDashboardScreen, "StrategiesDashboardScreen");

void StrategyDashboardCell::SetStrategyNode(const FootballStrategyNode& strategyNode, bool isOffense) {
    const FootballGameStrategies& playbook = FootballDataContainer::Instance().getGameStrategies();
    // Offense and defense plays are in separate lists, so the id is looked up in the list of its
    // own side.
    const FootballPlayList& plays = isOffense ? playbook.listOffenseStrategies : playbook.listDefenseStrategies;
    const FootballGameStrategy* play = FindPlayById(plays, strategyNode.StrategyId);

    // Without a match the id stands in for the name, so a node with id 12 is titled "12" and its
    // rate still shows.
    StrategyName.SetText(play ? play->name : std::to_string(strategyNode.StrategyId));
    StrategySide.SetText(GetString(isOffense ? "strategies_dashboard_offense" : "strategies_dashboard_defense"));
    StrategySuccessRate.SetText(NumberExtensions::toSimplePercentageString(strategyNode.GetSuccessRate()));
    StrategySuccessBar.SetValue(strategyNode.GetSuccessRate());
}

std::string_view StrategiesDashboardScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_STRATEGIES;
}

void StrategiesDashboardScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    // On the way back the team stays as it was chosen, but the rows below are still rebuilt from
    // its current learner.
    if (!fromBack) {
        season = FootballDataContainer::Instance().GetSeason();
        const auto* dashboardArgs = args.As<StrategiesDashboardArgs>();
        const std::string teamId = dashboardArgs ? dashboardArgs->TeamId : DataContainer::Instance().getPlayerTeamId();
        // With no season there is no team either, which gives an empty title and an empty list.
        selectedTeam = season ? season->getTeamById(teamId) : nullptr;
    }
    TeamName.SetText(selectedTeam ? selectedTeam->teamCompleteName() : "");
    UpdateUi();
}

void StrategiesDashboardScreen::UpdateUi() {
    Content.Clear();
    // This return comes after the clearing, so a team without a learner does not keep the rows of
    // an earlier one.
    if (!selectedTeam || !selectedTeam->StrategyLearner) return;
    for (const FootballStrategyNode& node : selectedTeam->StrategyLearner->GetListOffenseNodes())
        AddStrategyCell(node, true);
    for (const FootballStrategyNode& node : selectedTeam->StrategyLearner->GetListDefenseNodes())
        AddStrategyCell(node, false);
}

void StrategiesDashboardScreen::AddStrategyCell(const FootballStrategyNode& node, bool isOffense) {
    Content.Add<StrategyDashboardCell>().SetStrategyNode(node, isOffense);
}

}  // namespace torvek

#include "moc_StrategiesDashboardScreen.cpp"
