/*
 * Runs a game from the first play to the final result. PlayToTheEnd fetches the two calls and
 * plays them until isFinished is set; increaseDriveCounter then turns the yards of a play into
 * downs, points, time and changes of possession. The clock and the score can both end the game,
 * and both do so through closingGame. currentTurn decides who is credited or announced, so points
 * and announcements about the team with the ball must come before startNextTurn flips it.
 */
#include "engine/football/match/FootballGame.h"

#include <utility>

#include "engine/core/util/ListExtensions.h"
#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/football/match/Squad.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int DOWNS = 4;
constexpr int TOUCHDOWN_POINTS = 7;                                             // there is no kick after it
constexpr int MAX_DISTANCE_TO_GOAL = FootballTeam::DEFAULT_FIELD_POSITION - 1;  // nor a safety
constexpr int FIRST_OVERTIME_QUARTER = -1;
constexpr int MAX_PLAYS = 500;
constexpr int FORFEIT_POINTS = 3;
constexpr int PEP_TALK_SCORE = 3;

// The roll is made just for a team with this coaching style, and a 1 lifts its whole roster, not
// only those on the field.
void applyCoachingBonus(const FootballTeam& team) {
    if (team.coachingStyle != SportsTeam::COACHING_TEAM_BUILDING || RandomExtension::RollD100() != 1) return;
    for (const auto& player : team.listPlayers) player->ApplyCoachingBonus(PEP_TALK_SCORE);
}

// Special team players count as having played; the others must be in the squad picked for their
// side of the ball.
void FinishGameFor(const FootballTeam& team, bool hasWon) {
    const Squad offense = Squad::OffenseOf(team);
    const Squad defense = Squad::DefenseOf(team);
    for (const auto& player : team.listPlayers) {
        const bool wasPlaying = player->isInSpecialTeam() ||
                                ListExtensions::Contains(player->isOffensive() ? offense : defense, player.get());
        player->FinishGame(hasWon, wasPlaying, 0);
    }
}

}  // namespace

const serial::RecordType FootballGame::RECORD_TYPE =
    serial::RecordType::Of<FootballGame>("TorvekEngine20.Models.FootballGame");

FootballGame::FootballGame(std::shared_ptr<FootballTeam> homeTeam, std::shared_ptr<FootballTeam> visitorTeam)
    : homeTeam(std::move(homeTeam)), visitorTeam(std::move(visitorTeam)) {}

FootballTeam& FootballGame::TeamOf(bool isHome) const {
    return Require(isHome ? homeTeam : visitorTeam, "team of the game");
}

void FootballGame::PlayToTheEnd(Commentator& personaEngine, const FootballGameStrategies& strategies) {
    for (int playNumber = 1; !isFinished; ++playNumber) {
        // The team with the ball makes both calls, on purpose.
        const FootballTeam& caller = currentOffenseTeam();
        const auto* offenseCall = caller.GetOffensiveStrategy(driveNumber, driveDistance, distanceToGoal,
                                                              strategies.listOffenseStrategies, isOvertime);
        const auto* defenseCall =
            caller.GetDefensiveStrategy(driveNumber, driveDistance, distanceToGoal, strategies.listDefenseStrategies);
        playNextAction(personaEngine, Require(offenseCall, "offense play"), Require(defenseCall, "defense play"));
        // This sets a score but does not leave the loop. The lead of 3 to 0 lets the clock close
        // the game in the usual way, where a level score would start another overtime.
        if (playNumber > MAX_PLAYS) onImpossibleGameSimulated();
    }
}

void FootballGame::onImpossibleGameSimulated() {
    homeTeamScore = FORFEIT_POINTS;
    visitorTeamScore = 0;
}

bool FootballGame::increaseDriveCounter(Commentator& personaEngine, int yards) {
    // Limits a loss so that the ball stays at least a yard inside the field. Five yards short of
    // the maximum distance, a loss of 8 counts as 5. That also leaves the other team at least a
    // yard to go when LoseBallOnTheSpot mirrors the distance.
    const int gain = std::max(yards, distanceToGoal - MAX_DISTANCE_TO_GOAL);
    ++driveNumber;
    driveDistance -= gain;
    distanceToGoal -= gain;

    // The score comes before the clock, so that a touchdown on the last play counts.
    const bool isTouchdown = distanceToGoal <= 0;
    if (isTouchdown) {
        personaEngine.onTouchdown(currentOffenseTeam());
        increaseCurrentTeamScore(TOUCHDOWN_POINTS);
    }
    // If the touchdown has just decided an overtime, the game is already closed and this does
    // nothing.
    addSecondsPlayed(DRIVE_DURATION);

    if (isTouchdown) {
        startNextTurn(personaEngine, true);
    } else if (driveDistance <= 0) {
        // Tested before the downs run out, so a fourth down that gains enough keeps the ball: with
        // 2 yards needed, a gain of 3 leaves -1 and starts a new set.
        driveNumber = 0;
        driveDistance = FIRST_DOWN_DISTANCE;
    } else if (driveNumber >= DOWNS) {
        LoseBallOnTheSpot(personaEngine);
    }
    return isTouchdown;
}

void FootballGame::turnover(Commentator& personaEngine) {
    // Announced before the turn flips, so that it names the team that loses the ball.
    personaEngine.onTurnover(currentOffenseTeam());
    LoseBallOnTheSpot(personaEngine);
}

void FootballGame::LoseBallOnTheSpot(Commentator& personaEngine) {
    distanceToGoal = FootballTeam::DEFAULT_FIELD_POSITION - distanceToGoal;
    startNextTurn(personaEngine, false);
}

void FootballGame::startNextTurn(Commentator& personaEngine, bool reinitDistance) {
    driveNumber = 0;
    driveDistance = FIRST_DOWN_DISTANCE;
    // Gives a start between about 49 and 81 yards from the goal. Without it, the mirrored distance
    // from LoseBallOnTheSpot stands.
    if (reinitDistance) distanceToGoal = ToInt(KICKOFF_DISTANCE * RandomExtension::NextDouble(0.75, 1.25));
    currentTurn = IsHomeOnOffense() ? TURN_AWAY_TEAM : TURN_HOME_TEAM;
    personaEngine.onTurnChange(currentOffenseTeam());
}

void FootballGame::addSecondsPlayed(int seconds) {
    if (isFinished) return;
    secondsPlayed += seconds;
    if (secondsPlayed < QUARTER_DURATION) return;

    applyCoachingBonus(TeamOf(true));
    applyCoachingBonus(TeamOf(false));
    // Seconds beyond the end of the quarter are dropped, not carried over.
    secondsPlayed = 0;
    // Overtime runs from -1 through 4 by the same test, and starts again at -1 if the score is
    // still level.
    if (++currentQuarter <= LAST_QUARTER) return;

    if (homeTeamScore != visitorTeamScore) return closingGame();
    isOvertime = true;
    currentQuarter = FIRST_OVERTIME_QUARTER;
}

void FootballGame::increaseCurrentTeamScore(int points) {
    if (isFinished) return;
    (IsHomeOnOffense() ? homeTeamScore : visitorTeamScore) += points;
    if (isOvertime && homeTeamScore != visitorTeamScore) closingGame();
}

// Needs a decided score, since a level one would count as a visitor's win; both callers see to
// that. They also return early once isFinished is set, so the players do not go through FinishGame
// twice.
void FootballGame::closingGame() {
    isFinished = true;
    const bool hasHomeTeamWon = homeTeamScore > visitorTeamScore;
    FinishGameFor(TeamOf(true), hasHomeTeamWon);
    FinishGameFor(TeamOf(false), !hasHomeTeamWon);
}

// ChallengesEngine is the one member left out, so it is null in a loaded game until somebody sets
// it.
void FootballGame::Fields(serial::Visitor& field) {
    field("homeTeam", homeTeam);
    field("visitorTeam", visitorTeam);
    field("currentTurn", currentTurn);
    field("startTurn", startTurn);
    field.Property("homeTeamScore", homeTeamScore);
    field.Property("visitorTeamScore", visitorTeamScore);
    field("isFinished", isFinished);
    field("currentQuarter", currentQuarter);
    field("secondsPlayed", secondsPlayed);
    field("isOvertime", isOvertime);
    field("driveNumber", driveNumber);
    field("driveDistance", driveDistance);
    field("distanceToGoal", distanceToGoal);
    field("IsHardMode", IsHardMode);
    field("IsExtremeMode", IsExtremeMode);
    field("homeTeamStats", homeTeamStats);
    field("visitorTeamStats", visitorTeamStats);
    field("HomeStrategiesResults", HomeStrategiesResults);
    field("VisitorStrategiesResults", VisitorStrategiesResults);
    field("HomeMapPlayerIdAndYards", HomeMapPlayerIdAndYards);
    field("VisitorMapPlayerIdAndYards", VisitorMapPlayerIdAndYards);
    field.Property("HomeTrainingPointsBonus", HomeTrainingPointsBonus);
    field.Property("VisitorTrainingPointsBonus", VisitorTrainingPointsBonus);
    field("CoachTeamId", CoachTeamId);
}

}  // namespace torvek
