/*
 * Plays the two kicks, which bypass the duels of the line. Both look for a specialist, record the
 * kick, tell the commentator and then start the next turn. That order matters, because the team
 * statistics go to whichever side is on offense at the moment of the call.
 */
#include "engine/core/util/RandomExtension.h"
#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/match/FootballGameHelper.h"
#include "engine/football/match/Squad.h"

// Kicks take no time off the clock, on purpose.
namespace torvek {
namespace {

constexpr int FIELD_GOAL_POINTS = 3;
constexpr int PUNT_WITHOUT_PUNTER = 40;
constexpr int MAX_DISTANCE_BEFORE_BOUNCE = 75;
constexpr int MAX_BOUNCE = 10;
constexpr int MIN_DISTANCE_AFTER_PUNT = 70;

}  // namespace

GameDriveResult FootballGame::playFieldGoal(Commentator& personaEngine) {
    const FootballTeam& team = currentOffenseTeam();
    FootballPlayer* const specialist = FootballGameHelper::getPlayerAtPosition(team, FootballPlayer::POSITION_KICKER);
    // Without a kicker the first man of the offense kicks, the same slot that serves as
    // quarterback in plays from scrimmage.
    FootballPlayer& kicker = specialist ? *specialist : Squad::OffenseOf(team).at(0);

    const bool isGood = FootballGameHelper::tryToKickForFieldGoal(kicker, distanceToGoal);
    // The attempt counts either way; the yards are added for a good kick alone.
    ++kicker.seasonFgAttempts;
    if (isGood) {
        increaseCurrentTeamScore(FIELD_GOAL_POINTS);
        ++kicker.seasonFgMade;
        kicker.seasonFgYards += distanceToGoal;
    }
    increaseTeamStats(GAME_STAT_OTHER_PLAYS, 1);
    personaEngine.onFieldGoal(kicker, isGood, distanceToGoal);
    startNextTurn(personaEngine, true);
    return {.actionType = GameDriveResult::TYPE_FG, .actionTitle = "FG", .actionText = "FG", .isFieldGoal = isGood};
}

GameDriveResult FootballGame::PlayPunt(Commentator& personaEngine) {
    FootballPlayer* const punter =
        FootballGameHelper::getPlayerAtPosition(currentOffenseTeam(), FootballPlayer::POSITION_KICKOFF_RETURNER);
    const int length = punter ? ToInt(punter->getPuntYardsAverage()) : PUNT_WITHOUT_PUNTER;
    const int bounce = RandomExtension::NextInt(-MAX_BOUNCE, MAX_BOUNCE);
    if (punter) {
        ++punter->seasonPuntsMade;
        // His figures take the full length and bounce, before the limits below are applied to the
        // ball.
        punter->seasonPuntsYards += length + bounce;
    }
    increaseTeamStats(GAME_STAT_OTHER_PLAYS, 1);

    // The field is not turned round: wherever the punt comes from, the other side starts 70 to 85 yards out.
    const int landing = std::min(distanceToGoal + length, MAX_DISTANCE_BEFORE_BOUNCE);
    // From 50 yards out, a punt of 40 makes 90, which is cut to 75; a bounce of -8 then gives 67,
    // raised to 70. The new distance must be set before the commentator is told.
    distanceToGoal = std::max(landing + bounce, MIN_DISTANCE_AFTER_PUNT);
    personaEngine.onPunt(distanceToGoal);
    startNextTurn(personaEngine, false);
    return {GameDriveResult::TYPE_PUNT, "Punt", "Punt"};
}

}  // namespace torvek
