/*
 * Books a finished game onto the players of both teams. closingGame marks the game as finished and
 * then runs the same steps for the home side and for the visitors: batters first, then pitchers,
 * then a verdict on the starter. Batters are scored from their own team's hit records, while the
 * starter is judged from the opponent's, because those hold the batting that he faced.
 */
#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameHelper.h"

namespace torvek {
namespace {

void CloseForBatters(const BaseballTeam& team, const HitResults& ownRecords, bool hasWon) {
    int place = 0;
    for (const auto& batter : team.listBatters) {
        // The order of listBatters matters: the second flag is true for the first
        // BATTING_LINEUP_COUNT entries and false for those after them.
        batter->FinishGame(hasWon, place++ < BaseballGameConsts::BATTING_LINEUP_COUNT, 0);
        batter->SetLastGameScore(BaseballGameHelper::getGameScoreForBatter(batter->id, ownRecords));
    }
}

// The starter takes the win or the loss, on purpose, whoever was pitching when the game turned.
void CloseForPitchers(const BaseballTeam& team, const BullpenManager& bullpen, bool hasWon, bool isClosing) {
    const BaseballPitcherList relievers = team.ListRelievers();
    for (const auto& pitcher : team.listPitchers) {
        // The starter is whoever stands first in the list, the same pitcher that CloseGameForTeam
        // later passes to JudgeStart.
        const bool hasStarted = pitcher == team.listPitchers.front();
        const bool hasClosed = isClosing && bullpen.hasRelieverFinished(relievers, *pitcher);
        pitcher->FinishGame(hasWon, hasStarted || bullpen.hasRelieverPlayed(*pitcher), hasStarted, hasClosed, true);
    }
}

void JudgeStart(BaseballPitcher& starter, const HitResults& opposingRecords, int runsAllowed) {
    starter.SetLastGameScore(BaseballGameHelper::getGameScoreForStarter(opposingRecords));
    // So only a shutout ever counts as a complete game, on purpose.
    if (runsAllowed > 0) return;

    // The last argument makes this call credit season stats as well, so it has an effect even when
    // both answers are false.
    const auto [isNoHitter, isPerfect] = BaseballGameHelper::isNoHitterOrPerfectGame(opposingRecords, starter, true);
    if (isNoHitter) starter.addTitle(BaseballPitcher::PITCHER_TITLE_NO_HITTER);
    if (isPerfect) starter.addTitle(BaseballPitcher::PITCHER_TITLE_PERFECT_GAME);
}

}  // namespace

void BaseballGame::closingGame() {
    IsFinished = true;
    CloseGameForTeam(true);
    CloseGameForTeam(false);
}

void BaseballGame::CloseGameForTeam(bool isHome) {
    const BaseballTeam& team = Team(isHome);
    const bool hasWon = isHome == IsHomeAhead();
    CloseForBatters(team, isHome ? homeHitResults : visitorHitResults, hasWon);
    CloseForPitchers(team, GetBullpenManager(team), hasWon, isHome ? isHomeClosing : isVisitorClosing);
    // The runs are the opponent's whole score, so a run given up by a reliever also ends the
    // starter's shutout.
    JudgeStart(*team.listPitchers.at(0), isHome ? visitorHitResults : homeHitResults,
               isHome ? VisitorTeamScore : HomeTeamScore);
}

}  // namespace torvek
