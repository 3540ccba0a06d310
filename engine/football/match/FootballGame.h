#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/football/match/FootballGameTallies.h"
#include "engine/football/match/GameDriveResult.h"
#include "engine/football/roster/FootballGameConsts.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {

class ChallengesEngine;
class IFootballOnFieldPersonaEngine;
class Squad;

// One game, a play at a time: the downs, the clock, the score and each side's tallies. It plays with the teams that it
// is given, so their players' season counters grow as it goes.
class FootballGame final : public serial::Record {
public:
    using Commentator = IFootballOnFieldPersonaEngine;

    static constexpr int TURN_HOME_TEAM = 0;
    static constexpr int TURN_AWAY_TEAM = 1;

    static constexpr int DRIVE_DURATION = 9;  // the seconds of a play
    static constexpr int QUARTER_DURATION = FootballGameConsts::QUARTER_DURATION;
    static constexpr int LAST_QUARTER = 4;
    static constexpr int FIRST_DOWN_DISTANCE = 10;
    static constexpr int KICKOFF_DISTANCE = 65;

    static constexpr int GAME_STAT_PASSING_YARDS = 0;
    static constexpr int GAME_STAT_RUSHING_YARDS = 1;
    static constexpr int GAME_STAT_PASSING_PLAYS = 2;
    static constexpr int GAME_STAT_RUSHING_PLAYS = 3;
    static constexpr int GAME_STAT_OTHER_PLAYS = 4;

    FootballGame() = default;
    FootballGame(std::shared_ptr<FootballTeam> homeTeam, std::shared_ptr<FootballTeam> visitorTeam);

    // Lets the teams call their own plays until the game is over.
    void PlayToTheEnd(Commentator& personaEngine, const FootballGameStrategies& strategies);
    GameDriveResult playNextAction(Commentator& personaEngine, const FootballGameStrategy& offenseStrategy,
                                   const FootballGameStrategy& defenseStrategy);
    void turnover(Commentator& personaEngine);
    void onImpossibleGameSimulated();

    // The sides. Any team that is not the home team counts as the visitor, and a level game goes to the visitor.
    FootballTeam& currentOffenseTeam() const { return TeamOf(IsHomeOnOffense()); }
    FootballTeam& currentDefenseTeam() const { return TeamOf(!IsHomeOnOffense()); }
    FootballTeam& WinnerTeam() const { return TeamOf(homeTeamScore > visitorTeamScore); }
    FootballTeam& LoserTeam() const { return TeamOf(homeTeamScore <= visitorTeamScore); }
    bool IsHomeTeam(std::string_view teamId) const { return TeamOf(true).id == teamId; }
    FootballTeam& getPlayerTeam(std::string_view teamId) const { return TeamOf(IsHomeTeam(teamId)); }
    FootballTeam& getPlayerTeam(const SportsTeam& team) const { return getPlayerTeam(team.id); }
    FootballTeam& getNonPlayerTeam(const SportsTeam& team) const { return TeamOf(!IsHomeTeam(team.id)); }
    const FootballTeamStats& getTeamStats(const SportsTeam& team) const {
        return IsHomeTeam(team.id) ? homeTeamStats : visitorTeamStats;
    }

    int winnerScore() const { return std::max(homeTeamScore, visitorTeamScore); }
    int loserScore() const { return std::min(homeTeamScore, visitorTeamScore); }
    int quarterProgress() const { return secondsPlayed * 100 / QUARTER_DURATION; }

    static FootballPlayer& getBestReceiver(const Squad& offense, const FootballGameStrategy& strategy);
    // Football has no substitutions.
    bool replacePlayer(const FootballTeam&, const FootballPlayer&, int /*tolerance*/) const { return false; }

    SERIAL_RECORD();

    std::shared_ptr<FootballTeam> homeTeam;
    std::shared_ptr<FootballTeam> visitorTeam;
    int currentTurn = TURN_HOME_TEAM;  // who has the ball
    int startTurn = TURN_HOME_TEAM;
    int homeTeamScore = 0;
    int visitorTeamScore = 0;
    bool isFinished = false;
    int currentQuarter = 1;  // overtime counts up from -1
    int secondsPlayed = 0;   // of this quarter
    bool isOvertime = false;
    int driveNumber = 0;  // the down, from 0
    int driveDistance = FIRST_DOWN_DISTANCE;
    int distanceToGoal = KICKOFF_DISTANCE;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    FootballTeamStats homeTeamStats;
    FootballTeamStats visitorTeamStats;
    // These four hold what happened while that side had the ball, the other side's calls and tackles included.
    FootballPlayResults HomeStrategiesResults;
    FootballPlayResults VisitorStrategiesResults;
    YardsByPlayerId HomeMapPlayerIdAndYards;
    YardsByPlayerId VisitorMapPlayerIdAndYards;
    int HomeTrainingPointsBonus = 0;
    int VisitorTrainingPointsBonus = 0;
    std::string CoachTeamId;                               // empty in a simulated game
    torvek::ChallengesEngine* ChallengesEngine = nullptr;  // not saved

private:
    struct Play;

    FootballTeam& TeamOf(bool isHome) const;
    bool IsHomeOnOffense() const { return currentTurn == TURN_HOME_TEAM; }
    bool IsCoachOnOffense() const { return currentOffenseTeam().id == CoachTeamId; }
    torvek::ChallengesEngine* ChallengesOfOffense() const { return IsCoachOnOffense() ? ChallengesEngine : nullptr; }

    // The plays.
    GameDriveResult playFieldGoal(Commentator& personaEngine);
    GameDriveResult PlayPunt(Commentator& personaEngine);
    GameDriveResult PlayFromScrimmage(const Play& play);
    GameDriveResult PlaySack(const Play& play, const Squad& sackers);
    GameDriveResult doRunningPlay(const Play& play);
    GameDriveResult passBallAndContinueOffense(const Play& play, int malus);
    GameDriveResult PlayDroppedPass(const Play& play, FootballPlayer& receiver, FootballPlayer& defender);
    GameDriveResult PlayCatch(const Play& play, FootballPlayer& receiver, const FootballPlayer& defender, int yards);
    int DrawRunDifficulty() const;
    int PassDifficulty() const;

    // The ball, the clock and the score.
    bool increaseDriveCounter(Commentator& personaEngine, int yards);  // true for a touchdown
    void startNextTurn(Commentator& personaEngine, bool reinitDistance);
    void LoseBallOnTheSpot(Commentator& personaEngine);
    void addSecondsPlayed(int seconds);
    void increaseCurrentTeamScore(int points);
    void closingGame();

    // The tallies, all of the side that has the ball.
    void AddStrategyResults(const Play& play, bool hasOffenseSucceeded);
    void increaseTeamStats(int index, int value);
    void addYardsStatsForPlayer(const FootballPlayer& player, int yards);
    void AwardTrainingPoints(const Play& play, const FootballPlayer& player, int points);
};

}  // namespace torvek
