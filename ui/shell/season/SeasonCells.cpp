/*
 * Fills the cells of the standings and of the scoreboards. ListGames turns one day of the schedule
 * into cells, and adds a score, a winner and a tap only where the day is over. Teams, score and
 * winner are set by separate calls, so that a game or series without a result can leave out the
 * last two.
 */
#include "ui/shell/season/SeasonCells.h"

#include <algorithm>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/util/NumberExtensions.h"
#include "engine/core/util/Require.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void StandingsTeamCell::Init(const SportsTeam& team, int rank, const std::string& statsToDisplay, bool isPlayerTeam) {
    CellBackground.SetVisible(isPlayerTeam);
    Rank.SetText(rank);
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    TeamName.SetText(team.ToString());
    TeamRecord.SetText(statsToDisplay);
    TeamWins.SetVisible(false);
    TeamLosses.SetVisible(false);
}

void StandingsTeamCell::Init(const SportsTeam& team, int rank, const SportsTeamStats& teamStats, bool isPlayerTeam) {
    // The other overload hides both counts, so they can be made visible only after this call.
    Init(team, rank, NumberExtensions::toPercentageString(teamStats.percentage()), isPlayerTeam);
    TeamWins.SetText(teamStats.wins);
    TeamLosses.SetText(teamStats.loses);
    TeamWins.SetVisible(true);
    TeamLosses.SetVisible(true);
}

void ScoreboardSide::SetTeam(const SportsTeam& team) {
    TeamBackground.SetColor(ColorUtils::Legible(ColorUtils::ParseColor(team.color)));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    TeamName.SetText(team.teamCompleteName());
    Trigram.SetText(team.trigram());
}

void ScoreboardCell::ListGames(Rows& rows, AbstractPlayerScreen& screen, int day) {
    rows.Clear();
    BasketballSeason& season = *screen.season;
    // A day outside the schedule, such as the -1 that the season screen passes in the offseason,
    // leaves the list empty.
    if (day < 0 || day >= std::ssize(season.listGamedaysIds)) return;

    GameScoreList games = season.GamesOfDay(day);
    // Brings the coach's games to the front and keeps the schedule's order within both groups.
    // Only this local list is reordered.
    std::ranges::stable_partition(games, [&](const auto& game) {
        return game->homeTeamId == screen.coachTeam->id || game->visitorTeamId == screen.coachTeam->id;
    });
    for (const auto& game : games) {
        auto& cell = rows.Add<ScoreboardCell>();
        cell.SetTeams(Require(season.getTeamById(game->homeTeamId), "a home team"),
                      Require(season.getTeamById(game->visitorTeamId), "a visiting team"));
        // The current day is still to be played: when it is 12, day 11 gets scores, while day 12
        // shows its teams alone.
        if (day >= season.currentDay) continue;

        cell.SetScore(game->getHomeTeamScore(), game->getVisitorTeamScore());
        cell.SetWinner(game->getWinnerTeamId() == game->homeTeamId);
        const GameScoreArgs args{.GameDayId = season.listGamedaysIds.at(day), .GameScoreId = game->id};
        // The ids are captured by value, but the screen by reference, so it must outlive the cell.
        cell.onClick = [&screen, args] { screen.LoadScreen("GameScoreScreen", args); };
    }
}

void ScoreboardCell::SetTeams(const SportsTeam& homeTeam, const SportsTeam& visitorTeam) {
    Home.SetTeam(homeTeam);
    Visitor.SetTeam(visitorTeam);
}

void ScoreboardCell::SetScore(int homeScore, int visitorScore) {
    Home.ScoreLabel.SetText(homeScore);
    Visitor.ScoreLabel.SetText(visitorScore);
}

// Nothing here sets the opacity back, so calling this twice with different winners would dim both
// sides. The callers use it once on a newly added cell.
void ScoreboardCell::SetWinner(bool isHomeTeam) {
    (isHomeTeam ? Visitor : Home).SetOpacity(0.5);
}

}  // namespace torvek

#include "moc_SeasonCells.cpp"
