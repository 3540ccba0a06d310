#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/basketball/match/BasketGameConfig.h"
#include "engine/basketball/match/BasketGameConsts.h"
#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/match/BoxScores.h"
#include "engine/basketball/match/SideIndex.h"
#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {

class ChallengesEngine;
class IOnCourtPersonaEngine;

// One game, played an action at a time: on screen, or to its end in one go. It writes into the players that it is
// given, so hand it copies for a game that must not count. Between two actions it can be saved, and its teams,
// lineups and strategies changed. The strategy catalogue is that of BasketballDataContainer.
class BasketballGame final : public serial::Record {
public:
    static constexpr double ACTION_DURATION = 3;     // seconds
    static constexpr double NEXT_TURN_DURATION = 8;  // for each change of possession
    static constexpr int BLACKTOP_PTS = 21;
    static constexpr double MIN_TIME_FOR_TIMEOUT_PLAYERS = 180;  // how long the coach's five outlast a foul
    static constexpr int LAST_QUARTER = 4;
    static constexpr int OVERTIME = 5;

    enum class GameTurn { HomeTeam, VisitorTeam };
    using StrategyType = BasketballGameStrategy::StrategyType;

    BasketballGame() = default;  // for loading
    // Throws when a team has fewer than five players.
    BasketballGame(std::shared_ptr<BasketballTeam> homeTeam, std::shared_ptr<BasketballTeam> visitorTeam,
                   bool isBlacktopMode, bool isMpMode);

    void InitGameConfig(const BasketGameConfig& config);

    // Does nothing once the game is finished. Without a commentator nothing is narrated.
    void playNextAction(IOnCourtPersonaEngine* onCourtPersonaEngine);
    void PlayRestOfQuarter();  // in overtime, until the game is decided
    void PlayToEnd();
    // Unless this is a street or multiplayer game, every player of both rosters is marked by the result.
    void ClosingGame();

    // The state of play. A level score counts as a win for the visitor.
    const std::shared_ptr<BasketballTeam>& OffenseTeam() const { return TeamOf(currentTurn); }
    const std::shared_ptr<BasketballTeam>& DefenseTeam() const { return TeamOf(DefenseSide()); }
    const BasketballPlayerList& OffensePlayers() const { return FloorOf(currentTurn); }
    const BasketballPlayerList& DefensePlayers() const { return FloorOf(DefenseSide()); }
    const std::shared_ptr<BasketballTeam>& winnerTeam() const { return TeamOf(WinnerSide()); }
    const std::shared_ptr<BasketballTeam>& loserTeam() const { return TeamOf(Other(WinnerSide())); }
    int winnerScore() const { return std::max(HomeTeamScore, VisitorTeamScore); }
    int loserScore() const { return std::min(HomeTeamScore, VisitorTeamScore); }
    int QuarterProgress() const;  // in whole percent
    const BasketballPlayerList& PlayersOnFloorOf(const BasketballTeam& team) const { return FloorOf(SideOf(team)); }
    const BoxScores& TeamStatsOf(const BasketballTeam& team) const {
        return IsHome(SideOf(team)) ? homeTeamStats : visitorTeamStats;
    }

    // His box score, made on first use. The reference lasts until another one is made.
    BasketGameStats& GetGameStats(const BasketballPlayer& player);
    void IncreaseGameSuccess(const BasketballPlayer& player, int bonus) { GetGameStats(player).GameSuccess += bonus; }

    // The offense strategies of the team with the ball, or the defense strategies of the other.
    const BasketballGameStrategy* GetStrategy(bool isOffenseTeam, bool isMainStrategy) const;
    double GetBonusForStrategyType(StrategyType type, bool isOffense) const;

    // Substitutions, by each team's policy for the quarter. The second form returns the team's new floor.
    void ReplaceTiredPlayers(bool checkCoachTeamTimeout);
    const BasketballPlayerList& ReplaceTiredPlayers(const BasketballTeam& team);
    // Goes by ids. Throws unless `player` is on that team's floor and `replacement` on its bench.
    void SwapPlayers(const BasketballTeam& team, const BasketballPlayer& player, const BasketballPlayer& replacement);

    // Timeouts, which only the coach calls.
    bool CanAskForTimeout() const { return remainingHomeTimeouts > 0; }
    int GetRemainingTimeouts() const { return remainingHomeTimeouts; }
    void AskForTimeout();
    void OnTimeoutDone();

    SERIAL_RECORD();

    std::shared_ptr<BasketballTeam> HomeTeam;
    std::shared_ptr<BasketballTeam> VisitorTeam;
    BasketballPlayerList HomePlayersOnFloor;  // five, by slot; each guards the opponent of the same slot
    BasketballPlayerList VisitorPlayersOnFloor;
    int HomeTeamScore = 0;
    int VisitorTeamScore = 0;
    BasketGameConfig GameConfig;
    bool IsFinished = false;
    int CurrentQuarter = 1;  // OVERTIME for every extra period; the final buzzer moves it on once more

    // These four change the shots of the coach's team only.
    bool IsEasyMode = false;
    bool IsSuperEasyMode = false;
    bool isHardMode = false;
    bool isExtremeMode = false;

    bool HasManualSubsEnabled = false;
    GameTurn currentTurn = GameTurn::HomeTeam;
    int remainingHomeTimeouts = BasketGameConsts::TIMEOUTS_START_NUMBER;  // the coach's, home or away
    int currentBallOwnerIndex = 0;
    std::shared_ptr<BasketballPlayer> assistingPlayer;  // gets the assist if the next shot goes in; may be null
    double secondsPlayed = 0;                           // of this quarter, or of a whole street game
    bool isInTimeout = false;
    double secondsSinceLastManualTimeout = 0;
    BoxScores homeTeamStats;
    BoxScores visitorTeamStats;
    bool IsBlacktopGame = false;
    bool IsMpgame = false;

    // Not saved: set both again after a load. Either may stay empty.
    std::string CoachTeamId;
    torvek::ChallengesEngine* ChallengesEngine = nullptr;

private:
    // The two players of an action. They see it through even if the clock sends them to the bench.
    struct Matchup {
        BasketballPlayer& shooter;
        BasketballPlayer& defender;
        int slot;
        IOnCourtPersonaEngine* commentator;
    };

    // The two sides.
    static constexpr GameTurn BOTH_SIDES[] = {GameTurn::HomeTeam, GameTurn::VisitorTeam};
    static GameTurn Other(GameTurn side) { return IsHome(side) ? GameTurn::VisitorTeam : GameTurn::HomeTeam; }
    static bool IsHome(GameTurn side) { return side == GameTurn::HomeTeam; }
    GameTurn DefenseSide() const { return Other(currentTurn); }
    GameTurn WinnerSide() const {
        return HomeTeamScore > VisitorTeamScore ? GameTurn::HomeTeam : GameTurn::VisitorTeam;
    }
    GameTurn SideOf(const BasketballTeam& team) const;
    GameTurn SideOf(const BasketballPlayer& player) const;
    const std::shared_ptr<BasketballTeam>& TeamOf(GameTurn side) const { return IsHome(side) ? HomeTeam : VisitorTeam; }
    const BasketballPlayerList& FloorOf(GameTurn side) const {
        return IsHome(side) ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    }
    BasketballPlayerList& FloorOf(GameTurn side) { return IsHome(side) ? HomePlayersOnFloor : VisitorPlayersOnFloor; }
    int& ScoreOf(GameTurn side) { return IsHome(side) ? HomeTeamScore : VisitorTeamScore; }
    BoxScores& BoxScoresOf(GameTurn side) { return IsHome(side) ? homeTeamStats : visitorTeamStats; }
    SideIndex& IndexOf(GameTurn side) { return IsHome(side) ? homeIndex : visitorIndex; }
    BasketGameStats& StatsOf(GameTurn side, const BasketballPlayer& player) {
        return IndexOf(side).StatsOf(player, BoxScoresOf(side), IsBlacktopGame);
    }
    BasketGameStats& StatsAt(GameTurn side, int slot) {
        return IndexOf(side).StatsAt(slot, BoxScoresOf(side), IsBlacktopGame);
    }
    bool IsCoachSide(GameTurn side) const { return !CoachTeamId.empty() && TeamOf(side)->id == CoachTeamId; }
    torvek::ChallengesEngine* ChallengesOf(GameTurn side) const {
        return ChallengesEngine && IsCoachSide(side) ? ChallengesEngine : nullptr;
    }
    double OffenseBonus(StrategyType type) { return IndexOf(currentTurn).Offense()[type]; }
    double DefenseBonus(StrategyType type) { return IndexOf(DefenseSide()).Defense()[type]; }
    void RefreshLineup(GameTurn side);
    void RefreshIndexes();
    void SettleBenches();  // before anybody outside the play looks at the stamina of those who sit
    struct BenchesSettled {
        BasketballGame& game;
        ~BenchesSettled() { game.SettleBenches(); }
    };
    void TakeTheFloor(GameTurn side);

    // Actions.
    void PlayAction(IOnCourtPersonaEngine* commentator);
    void PlayStealAction(const Matchup& matchup);
    void PlayFreeThrows(BasketballPlayer& shooter);
    void DoShoot(const Matchup& matchup);
    bool ChooseThreePointer(const BasketballPlayer& shooter);
    bool ChoosePaintShot(const BasketballPlayer& shooter);
    int LookForPass(const BasketballPlayer& shooter);
    int SituationBonus(const BasketballPlayer& shooter);
    void OnShotMade(const Matchup& matchup, bool isThreePointer, bool isPaintShot);
    int RollBasketPoints(bool isThreePointer, bool isPaintShot) const;
    void Score(int points);
    void OnShotFailed(const BasketballPlayer& shooter, bool isThreePointer);
    void OnOffensiveRebound(const std::shared_ptr<BasketballPlayer>& rebounder, int slot);
    void OnDefensiveRebound(BasketballPlayer& rebounder);

    // Possession.
    void StartNextTurn();
    void FollowGamePlan();
    void FeedScorers();
    int AttemptsAt(int slot);  // the field goals that this attacker has tried

    // The clock and the bench.
    void AddSecondsPlayed(double seconds);
    void RegenEnergyForBench(GameTurn side);
    void EndQuarter();
    bool IsCrunchTime() const;
    void Substitute(GameTurn side);

    SideIndex homeIndex;
    SideIndex visitorIndex;
};

SERIAL_ENUM(BasketballGame::GameTurn, "TorvekEngine20.Models.BasketballGame+GameTurn");

}  // namespace torvek
