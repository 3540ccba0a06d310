/*
 * Ranks the teams by the statistic chosen in a dropdown. The options and the ranking both come
 * from TEAM_STATISTICS, whose entries supply the title, the ranking, the value and its format. A
 * new choice rebuilds the rows and scrolls to the top, while navigation rebuilds them without that
 * scroll.
 */
#include "ui/roster/team_rankings/TeamRankingsScreen.h"

#include "engine/core/services/AnalyticsConstants.h"
#include "ui/shell/season/SeasonCells.h"
#include "ui/shell/season/TeamStatistics.h"

namespace torvek {

REGISTER_SCREEN(TeamRankingsScreen, "TeamRankingsScreen");

std::string_view TeamRankingsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::EVENT_TEAM_RANKINGS;
}

void TeamRankingsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    std::vector<std::string> titles;
    // Options keep the order of TEAM_STATISTICS, because UpdateUi uses the dropdown's value as an
    // index into it.
    for (const TeamStatistic& statistic : TEAM_STATISTICS) titles.push_back(GetString(statistic.titleKey));
    SelectedTabIndex.SetOptions(titles);
    UpdateUi();
}

void TeamRankingsScreen::UpdateTabIndex() {
    UpdateUi();
    Content.ScrollToTop();
}

void TeamRankingsScreen::UpdateUi() {
    const TeamStatistic& statistic = TEAM_STATISTICS.at(SelectedTabIndex.Value());
    Content.Clear();
    for (const auto& team : statistic.rank(*season)) {
        auto& cell = Content.Add<StandingsTeamCell>();
        // The cell is already in Content, so the count is its rank: 1 for the first team.
        cell.Init(*team, Content.Count(), StringExtensions::format(statistic.format, statistic.value(*team)),
                  team == coachTeam);
        cell.onClick = [this, id = team->id] { OnTeamClick(id); };
    }
}

}  // namespace torvek

#include "moc_TeamRankingsScreen.cpp"
