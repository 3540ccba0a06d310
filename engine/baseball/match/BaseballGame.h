#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/baseball/match/BaseballGameConfig.h"
#include "engine/baseball/match/BullpenManager.h"
#include "engine/baseball/match/GameHit.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "platform/serial/Record.h"

namespace torvek {

class BaseballGameScore;
class IPersonaEngine;

// One game, played one plate appearance at a time. It changes the players' counters as it goes, and credits them
// with the game when it ends. The teams' records and rotations are the season's business.
class BaseballGame final : public serial::Record {
public:
    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;

    BaseballGame() = default;  // for loading
    // Sends the first batter to the plate. A team that could not take the field gets replacement players first.
    BaseballGame(std::shared_ptr<BaseballTeam> homeTeam, std::shared_ptr<BaseballTeam> visitorTeam);

    // Plays one step and returns the plate appearance's GameHit code; OUT when a caught stealing ended the inning
    // instead, or the game is over. Given both arguments, it tells the feed of a home run.
    int playNextPitch(const BaseballGameScore* gameScore, IPersonaEngine* personaEngine);
    void PlayToEnd(const BaseballGameScore* gameScore = nullptr, IPersonaEngine* personaEngine = nullptr);

    // A loaded game holds copies of its teams: this makes it go on with the league's own.
    void RebindTeams(std::shared_ptr<BaseballTeam> homeTeam, std::shared_ptr<BaseballTeam> visitorTeam);

    // The coach's say. A call for somebody who is not in that team's bullpen is ignored.
    void coachCallsForBullpen(std::string_view teamId, std::string relieverId);
    void setEasyMode(bool easyMode) { isEasyMode = easyMode; }

    // The sides.
    BaseballTeam& CurrentTeamAtBat() const { return Team(IsHomeAtBat()); }
    BaseballTeam& CurrentTeamPitch() const { return Team(!IsHomeAtBat()); }
    BaseballTeam& WinnerTeam() const { return Team(IsHomeAhead()); }
    BaseballTeam& LoserTeam() const { return Team(!IsHomeAhead()); }
    BaseballTeam& getPlayerTeam(std::string_view teamId) const { return Team(IsHomeTeam(teamId)); }
    int WinnerScore() const { return std::max(HomeTeamScore, VisitorTeamScore); }
    int LoserScore() const { return std::min(HomeTeamScore, VisitorTeamScore); }
    BullpenManager& CurrentBullpen() { return IsHomeAtBat() ? visitorBullpenManager : homeBullpenManager; }
    BullpenManager& GetBullpenManager(const SportsTeam& team);
    const BullpenManager& GetBullpenManager(const SportsTeam& team) const;

    // Whether the last play of this half-inning was of that type and, unless it is a STRIKEOUT, scored a run.
    bool IsLastHitOfType(int hit) const;
    bool IsLastHitHomerun() const { return IsLastHitOfType(GameHit::HOMERUN); }
    bool shouldReplaceStarter(const BaseballPitcher& pitcher, const BullpenManager& bullpenManager,
                              bool isHomePitching) const;

    // The plays that a step is made of. These two take the outcome that the step would otherwise draw.
    int ResolvePlateAppearance(int result, const BaseballGameScore* gameScore = nullptr,
                               IPersonaEngine* personaEngine = nullptr);
    void ResolveSteal(int startingBase, bool success);  // from base 1 or 2

    SERIAL_RECORD();

    std::shared_ptr<BaseballTeam> HomeTeam;
    std::shared_ptr<BaseballTeam> VisitorTeam;
    int HomeTeamScore = 0;
    int VisitorTeamScore = 0;
    HitResults homeHitResults;
    HitResults visitorHitResults;
    bool IsFinished = false;
    int shouldBalancePitching = 0;  // the season's balance level, from -3 for more hits to 3 for fewer
    int currentTurn = GAME_TURN_HOME;
    int startTurn = GAME_TURN_AWAY;
    std::shared_ptr<BaseballPitcher> currentPitcher;
    std::shared_ptr<BaseballBatter> currentBatter;
    int currentInning = 1;
    int numberOfOuts = 0;
    std::string playerIdOnFirstBase;  // empty when nobody is on it
    std::string playerIdOnSecondBase;
    std::string playerIdOnThirdBase;
    std::shared_ptr<BaseballGameConfig> gameConfig;  // null in a league game
    int homeCurrentBatterIndex = -1;
    int visitorCurrentBatterIndex = 0;
    bool isHomeClosing = false;  // a reliever has come into a save situation
    bool isVisitorClosing = false;
    BullpenManager homeBullpenManager;
    BullpenManager visitorBullpenManager;
    bool isEasyMode = false;
    std::string CoachTeamId;
    int runnersFromErrors = 0;  // so many of this half-inning's next runs are unearned
    std::shared_ptr<BaseballBatter> lastBatter;
    std::shared_ptr<BaseballPitcher> lastPitcher;
    bool IsUsingAutoBalanceV3 = false;

private:
    BaseballTeam& Team(bool isHome) const;
    bool IsHomeTeam(std::string_view teamId) const { return teamId == Team(true).id; }
    bool IsHomeAtBat() const { return currentTurn != GAME_TURN_AWAY; }
    bool IsHomeAhead() const { return HomeTeamScore > VisitorTeamScore; }
    bool IsWalkOff() const;
    BaseballBatter& Batter() const;
    BaseballPitcher& Pitcher() const;
    GameHit& Write(const std::string& playerId, int result);

    // The order of play.
    void prepareNextBatter();
    void startNextTurn();
    bool HasBeenDecided() const;
    bool IsHalfInningOver() const;

    // At the plate.
    int DrawPlateAppearance() const;
    void GeneratePitchesCount(int result);
    int FieldBallInPlay();
    void RetireBatter(int result);
    void CountOut();
    void CountReachingBase(int result);

    // On the bases.
    std::string& RunnerOn(int base);
    BaseballBatter& Runner(int base);
    void TryToSteal();
    void tryToStealBase(int startingBase);
    int getRunScoreForPlayer(std::string_view runnerId) const;
    void manageRuns(const BaseballGameScore* gameScore, int result, const BaseballBatter* errorDefender,
                    IPersonaEngine* personaEngine);
    void manageSacrifice();
    void TryDoublePlay();
    void ForceRunners();
    void AdvanceRunners(int batterAdvance);
    void MoveRunner(int fromBase, int toBase);
    void ThrowOutRunner(int base);
    void increaseAtBatTeamScore(BaseballBatter& runner, bool isUnearnedRun);

    // On the mound.
    void prepareNextPitcher();
    void ChangePitcherIfNeeded();

    // After the last out.
    void closingGame();
    void CloseGameForTeam(bool isHome);
};

}  // namespace torvek
