/*
 * Shows the result of one game with the box score of either side. FindGame turns the arguments
 * into a score, two teams and the mode of the game, and everything after it reads those members,
 * so it has to succeed first. UpdateGamescoreUi fills the fixed parts and opens the home side's
 * list, which SetSelectedTeam rebuilds at each change of tab. The summary and share buttons work
 * from the same score.
 */
#include "ui/shell/game_result/GameScoreScreen.h"

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "ui/roster/box_score/BoxscoreCell.h"

namespace torvek {

REGISTER_SCREEN(GameScoreScreen, "GameScoreScreen");

std::string_view GameScoreScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_GAMESCORE;
}

void GameScoreScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    ScoreboardScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the game that was found on the first visit, along with the list on show.
    if (fromBack) return;
    try {
        FindGame(Require(args.As<GameScoreArgs>(), "the game to show"));
        UpdateGamescoreUi();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        // Without its game the screen has nothing to show, so it closes.
        Finish();
    }
}

void GameScoreScreen::FindGame(const GameScoreArgs& args) {
    hasJustEnded = args.HasJustEnded;
    // The source is chosen by what the arguments carry: a street score first, then an online team,
    // and only then the ids of a league game.
    if (args.BlacktopGameScore) {
        currentGamescore = args.BlacktopGameScore;
        visitorTeam = args.BlacktopTeam;
        blacktopTeamId = args.BlacktopTeamId;
    } else if (args.MpTeam) {
        currentGamescore = args.MpGameScore;
        visitorTeam = args.MpTeam;
        homeTeam = args.MpHomeTeam;
        isMpMode = true;
    } else {
        const auto gameDay = season->GetGameDayById(args.GameDayId);
        currentGamescore = Require(gameDay, "the day of the game").GetGameScoreById(args.GameScoreId);
    }

    const BasketballGameScore& game = Require(currentGamescore, "the game's score");
    // A home team that is already set, such as the one an online game brings, is kept; otherwise
    // the season is asked.
    if (!homeTeam) homeTeam = season->getTeamById(game.homeTeamId);
    // Has to follow the branches above, since IsLeagueGame reads the mode that they set. In the
    // other modes the visitors came with the arguments.
    if (IsLeagueGame()) visitorTeam = season->getTeamById(game.visitorTeamId);
}

// The winner by its city, as the league says it. A street side's city is a made-up word or the coach's own, so in a
// street game the side that shares its rival's city is named by its team name, and the street side by both.
std::string GameScoreScreen::WinnerName(bool hasHomeTeamWon) const {
    const BasketballTeam& winner = hasHomeTeamWon ? *homeTeam : *visitorTeam;
    if (!IsBlacktopMode()) return winner.city;
    if (homeTeam->city == visitorTeam->city) return winner.name;
    // The street side is the visitor here, as FindGame has placed it.
    return hasHomeTeamWon ? winner.city : winner.ToString();
}

void GameScoreScreen::UpdateGamescoreUi() {
    UpdateHeaderUi();
    HomeTeamScore.SetText(currentGamescore->getHomeTeamScore());
    VisitorTeamScore.SetText(currentGamescore->getVisitorTeamScore());

    // Equal scores count as a win for the visitors. The label is hidden for a game that has not
    // been played, so no winner is announced then.
    const bool hasHomeTeamWon = currentGamescore->getHomeTeamScore() > currentGamescore->getVisitorTeamScore();
    const BasketballTeam& winner = hasHomeTeamWon ? *homeTeam : *visitorTeam;
    WinningTeamLabel.SetText(GetString("mp_saga_win_label", WinnerName(hasHomeTeamWon)));
    WinningTeamLabel.SetVisible(currentGamescore->hasBeenPlayed());
    // In the league the coach's team may be on either side, so the ids are compared; in the other
    // modes the home side stands for the coach.
    HasCoachWon.SetOn(IsLeagueGame() ? winner.id == coachTeam->id : hasHomeTeamWon);
    // Reads the toggle set just above, so the two lines must keep their order.
    Celebrates.SetOn(hasJustEnded && HasCoachWon.IsOn());

    ShareButton.SetVisible(IsLeagueGame());
    GameSummaryToolbarButton.SetVisible(!IsBlacktopMode());
    SetSelectedTeam(true);
}

void GameScoreScreen::SetSelectedTeam(bool isHome) {
    UpdateSquadSelectors(isHome);
    const auto team = isHome ? homeTeam : visitorTeam;
    const BoxScores& teamStats = isHome ? currentGamescore->HomeTeamStats : currentGamescore->VisitorTeamStats;
    const auto positions = GetStringArray("player_positions_acronyms");

    Content.Clear();
    Content.ScrollToTop();
    for (const auto& player : IsBlacktopMode() ? team->GetStarters() : team->ListPlayers) {
        const auto stats = teamStats.find(player->id);
        // A player of the team without a line in this game's stats gets no cell.
        if (stats == teamStats.end()) continue;
        auto& cell = Content.Add<BoxscoreCell>();
        cell.SetPlayer(player, positions, stats->second.IsStarter);
        cell.UpdateStats(stats->second, false);
        // Team and player are captured by value, so both are still there when the click comes.
        // Only a league game leads to a player's details.
        if (IsLeagueGame()) cell.onClick = [this, team, player] { SeePlayerDetails(team.get(), player.get()); };
    }
}

void GameScoreScreen::OnToggleGameSummaryClick() {
    // Read once before anything changes, so that the card and the box score always swap places.
    const bool isShowingBoxscore = Boxscore.IsVisible();
    isShowingBoxscore ? GameSummaryCard.Show(*currentGamescore) : GameSummaryCard.SetVisible(false);
    Boxscore.SetVisible(!isShowingBoxscore);
}

void GameScoreScreen::OnShareGameScoreClick() {
    const BasketballGameScore& game = *currentGamescore;
    const std::string adjective = Strings::getAdjectiveForScore(DataContainer::Instance().GetStringProvider(),
                                                                game.GetWinnerScore(), game.GetLoserScore());
    // The home score comes first, matching the order of the team names in the shared text.
    const std::string score = StringExtensions::format("{0}-{1}", game.getHomeTeamScore(), game.getVisitorTeamScore());
    OsTaskHelper::ShareText(GetString("share"), GetString("share_gamescore", homeTeam->teamCompleteName(),
                                                          visitorTeam->teamCompleteName(), adjective, score));
}

}  // namespace torvek

#include "moc_GameScoreScreen.cpp"
