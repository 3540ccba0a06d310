/*
 * Redraws the whole season tab on each visit. Whether the playoffs are visible is settled first,
 * because the toolbar step reads it to decide on the extra tab. The standings are computed here
 * from the season's teams and records, while the games and the statistics are left to
 * ScoreboardCell and SeasonStats.
 */
#include "ui/shell/season/SeasonScreen.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/season/SeasonCells.h"

namespace torvek {

REGISTER_SCREEN(SeasonScreen, "SeasonScreen");

std::string_view SeasonScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_SEASON;
}

void SeasonScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    PlayoffsView.SetVisible(season->isInPlayoffs() && !season->isOffseason);
    if (PlayoffsView.IsVisible()) PlayoffsView.UpdateUi(*season);

    UpdateToolbarUi();
    UpdateStandingsUi();
    // The last finished day is the one before the current day. On day 0 this gives -1 as well, and
    // ListGames then shows nothing.
    ScoreboardCell::ListGames(Scoreboard, *this, season->isOffseason ? -1 : season->currentDay - 1);
    SeasonStats.UpdateUi(*this);
}

void SeasonScreen::UpdateToolbarUi() {
    ToolbarBackground.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    // The first condition that holds decides the title. Days count from 0, so the label adds 1 and
    // the first day reads as 1.
    ToolbarTitle.SetText(season->isInPlayoffs() ? GetString("playoffs_title")
                         : season->isOffseason  ? GetString("offseason")
                         : season->isPreseason  ? GetString("preseason_title")
                                                : GetString("season_standings_gameday_label", season->currentDay + 1));
    ScheduleButton.SetVisible(!season->isPreseason && !season->isOffseason);
    DevMenuButton.SetVisible(Logger::canLog);

    std::vector<std::string> titles = GetStringArray("season_tabs");
    // Going in at the front, this title moves the other tabs up by one index for as long as the
    // playoffs are visible.
    if (PlayoffsView.IsVisible()) titles.insert(titles.begin(), GetString("playoffs_title"));
    Tabs.SetOptions(titles);
}

void SeasonScreen::UpdateStandingsUi() {
    Standings.Clear();
    const StandingsCalculator<BasketballTeam> standings(season->ListTeams, season->ListTeamsStats);
    StandingsSectionCell* section = nullptr;
    for (const auto& team : standings.listTeams) {
        const int rank = standings.RankInConference(team->id);
        // Relies on the calculator listing one conference after the other, each from rank 1 down:
        // rank 1 opens a section, and the teams after it join that section until the next rank 1.
        // Before the first one, section is null.
        if (rank == 1) {
            section = &Standings.Add<StandingsSectionCell>();
            section->ConferenceLabel.SetText(GetStringArray("conferences").at(team->conference));
        }
        auto& cell = section->Teams.Add<StandingsTeamCell>();
        cell.Init(*team, rank, *standings.getStatsByPosition(team->id), team == coachTeam);
        // Keeps a copy of the id alone, since team refers into the calculator, which is gone when
        // this method returns.
        cell.onClick = [this, id = team->id] { LoadScreen("LineupScreen", LineupArgs{.TeamId = id}); };
    }
}

}  // namespace torvek

#include "moc_SeasonScreen.cpp"
