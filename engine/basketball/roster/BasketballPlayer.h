#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek {

// A basketball player: the per-game rates that drive his games and his rating, and the counters that his games fill.
// Field goals are two-point shots only; threes are counted apart. Nothing that a game calls here allocates.
class BasketballPlayer final : public SportsPlayer {
public:
    static constexpr int POSITION_PG = 0;
    static constexpr int POSITION_SG = 1;
    static constexpr int POSITION_SF = 2;
    static constexpr int POSITION_PF = 3;
    static constexpr int POSITION_CENTER = 4;
    static constexpr int POSITION_COUNT = 5;

    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_CUP_MVP = 5;
    static constexpr int TITLE_ALL_STAR = 6;
    static constexpr int TITLE_POSITION_YEAR = 7;
    static constexpr int TITLE_SCORING_TITLE = 8;
    static constexpr int TITLE_REBOUNDS_TITLE = 9;
    static constexpr int TITLE_ROOKIE_YEAR = 10;
    static constexpr int TITLE_DEFENDER_YEAR = 11;
    static constexpr int TITLE_MVP_CANDIDATE = 12;
    static constexpr int TITLE_AST_TITLE = 13;
    static constexpr int TITLE_MVP = 15;

    // New players are drawn around these league averages.
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;
    static constexpr float LEAGUE_TWO_POINTS = 0.465f;
    static constexpr float LEAGUE_THREE_POINTS = 0.355f;
    static constexpr float LEAGUE_ASSISTS_PER_GAME = 12.0f / 7;  // for each unit of passing skill
    static constexpr float LEAGUE_REBOUNDS_PER_GAME = 3.125f;    // for each step from point guard to center
    static constexpr float LEAGUE_STEALS_PER_GAME = 0.6f;
    static constexpr float LEAGUE_BLOCKS_PER_GAME = 0.3f;
    static constexpr float LEAGUE_TURNOVERS_PER_GAME = 1.1f;
    static constexpr float LEAGUE_FOULS_PER_GAME = 3.0f;
    static constexpr float LEAGUE_FREE_THROW_PERCENTAGE = 0.755f;

    static constexpr double MIN_ASSISTS_PER_GAME = 0.1;

    // What generation, a college's specialty and training give his defense rating.
    static constexpr int MAX_INITIAL_DEFENSE = 99;
    static constexpr int DEFENSE_SPECIALTY_GAIN = 5;
    static constexpr int DEFENSE_TRAINING_GAIN = 10;
    // Above what CanTrain offers: rewards can take a player further than training points can.
    static constexpr int MAX_SHOOTING_LEVEL = 10;

    // The most that a player of this game reaches: the best legend that ships or the best all-star that the
    // generator draws, with every training track, specialty and level-up on top. A team beyond it, such as another
    // user's upload, was not made by the game. The rates stand a little above the best shipped career; a test holds
    // every shipped player, trained to the caps, to them.
    struct Reach {
        static constexpr int LEVEL = PLAYER_LEVEL_ALL_STAR;
        static constexpr int POTENTIAL = MAX_POTENTIAL;  // and the bonus that it turns into, a point a season
        static constexpr int DEFENSE_RATING = MAX_INITIAL_DEFENSE + DEFENSE_SPECIALTY_GAIN + DEFENSE_TRAINING_GAIN;
        static constexpr int TRAINING_BONUS = MAX_SHOOTING_LEVEL + 1;  // a favourite player's level-up comes on top
        static constexpr int TRAINING_LEVEL = GameConsts::TRAINING_MAX_LEVEL;
        static constexpr double CHANCE = 1;  // a share of attempts made
        static constexpr double POINTS_PER_GAME = 50;
        static constexpr double REBOUNDS_PER_GAME = 20;  // of either kind
        static constexpr double ASSISTS_PER_GAME = 15;
        static constexpr double STEALS_PER_GAME = 5;
        static constexpr double BLOCKS_PER_GAME = 6;
        static constexpr double TURNOVERS_PER_GAME = 6;
        static constexpr double FOULS_PER_GAME = 6;
    };

    // As a coefficient for GeneratePlayer: let his level decide.
    static constexpr double COEFF_BY_LEVEL = 0;

    enum class TrainingType { Shooting, Rebounds, Assists, Defense };

    // Draws his defense rating; his rates are all 0.
    BasketballPlayer();

    // Generation. The coefficient scales his rates and his made-up history.
    static std::shared_ptr<BasketballPlayer> GeneratePlayer(std::string name, int position, int level,
                                                            double initialCoeff);
    static int GetRandomPosition() { return RandomExtension::NextInt(POSITION_PG, POSITION_CENTER); }
    static double GetGenVariation();
    double GetCoeffByLevel() const override;
    void InitDefenseRating();
    // For a player who comes with career totals only. Call it once: each call raises his defense rating again.
    void CalculateBaseStats();
    void ApplyUniversitySpecialty(int strategy) override;

    // Identity.
    std::string ToString() const override;
    bool isPlayingAtPosition(std::string_view position) const override;
    bool IsRookie() const { return playerLevel == PLAYER_LEVEL_ROOKIE; }
    bool IsGuard() const { return Position == POSITION_PG || Position == POSITION_SG; }
    bool IsBigMan() const { return Position == POSITION_PF || Position == POSITION_CENTER; }

    // The first of his figures that no player of this game reaches (see Reach), or null when there is none.
    const char* FigureBeyondReach() const;

    // Worth.
    int GetPlayerRating() const override;    // 60 to 99
    std::string GetFormattedRating() const;  // "?" for a rookie
    double DraftRating() const override;
    int GetPlayerPrice() const override;
    double contractFormatted() const { return CurrentSalary(); }
    bool ShouldRetireBecauseOfPerformance() const;
    bool isReadyForRetirement() const override;

    // Titles.
    void addTitle(int title) override;
    bool HasTitle(int title) const;
    void becomesAllStar() override;
    bool isMvp() const override { return HasTitle(TITLE_MVP); }
    void checkForTitles() override {}
    bool isHot() const override { return false; }
    bool isCold() const override { return false; }

    // Stamina within a game.
    void ResetGameEnergy();
    void ResetHalfGameEnergy();
    int GameEnergyCeiling() const { return 20 * playerLevel + 20; }
    void UseGameEnergy(int spent) {
        const bool isSpent = RandomExtension::RollD100() < 50;
        GameEnergy = std::max(0, GameEnergy - spent * isSpent);  // a branch on a coin toss would be slow
    }
    void RegenGameEnergy(int bonus) { GameEnergy = std::min(GameEnergy + bonus, GameEnergyCeiling()); }

    // After a game, and after a season.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore, bool isStarter);
    void FinishGame(bool, bool, int) override {}
    void Rest();  // a game day off the floor
    void ResetLastGamescore() { LastGameScore = 0; }
    void evolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;

    // Training.
    using SportsPlayer::TrainPlayer;
    void TrainPlayer(TrainingType type);
    bool CanTrain(TrainingType type) const;
    int GetTrainingLevel(TrainingType type) const;
    int GetGeneralTrainingLevel() const;
    int GetNextTrainingLevelPrice() const override;
    int GetNextTrainingLevelPrice(TrainingType type) const { return GetNextTrainingLevelPrice(GetTrainingLevel(type)); }
    int GetNextTrainingLevelPrice(int currentLevel) const;
    void TrainDefense(bool force);  // once in a career, unless forced
    int GetDefenseTrainingPrice() const;

    // This season's figures. Here and below, a figure with nothing to divide by is 0.
    int GetSeasonPointsMade() const {
        return Points(Season3FieldGoalsMade, SeasonFieldGoalsMade, SeasonFreeThrowsMade);
    }
    int GetSeasonRebounds() const { return SeasonOffensiveRebounds + SeasonDefensiveRebounds; }
    double GetSeasonPtsPerGame() const { return PerSeasonGame(GetSeasonPointsMade()); }
    double GetSeasonReboundsPerGame() const { return PerSeasonGame(GetSeasonRebounds()); }
    double GetSeasonOffensiveReboundsPerGame() const { return PerSeasonGame(SeasonOffensiveRebounds); }
    double GetSeasonDefensiveReboundsPerGame() const { return PerSeasonGame(SeasonDefensiveRebounds); }
    double GetSeasonAssistsPerGame() const { return PerSeasonGame(SeasonAssists); }
    double GetSeasonStealsPerGame() const { return PerSeasonGame(SeasonSteals); }
    double GetSeasonBlocksPerGame() const { return PerSeasonGame(SeasonBlocks); }
    double GetSeasonFieldGoalPercentage() const { return Ratio(SeasonFieldGoalsMade, SeasonFieldGoalsAttempts); }
    double Get3SeasonFieldGoalPercentage() const { return Ratio(Season3FieldGoalsMade, Season3FieldGoalsAttempts); }
    double GetSeasonFreeThrowPercentage() const { return Ratio(SeasonFreeThrowsMade, SeasonFreeThrowsAttempts); }
    double GetSeasonEffectiveFieldGoalPercentage() const;
    double GetSeasonEfficiency() const;
    double GetMvpEfficiency(bool forEndSeasonAward) const;  // the season's award needs more than 40 games

    // The earlier seasons alone.
    int GetCareerPointsMade() const {
        return Points(Career3FieldGoalsMade, CareerFieldGoalsMade, careerFreeThrowsMade);
    }
    int GetCareerRebounds() const { return careerOffensiveRebounds + careerDefensiveRebounds; }
    double GetCareerEfficiency() const;

    // His whole career, this season included.
    double GetCareerPtsPerGame() const { return PerGame(GetCareerPointsMade() + GetSeasonPointsMade()); }
    double GetCareerReboundsPerGame() const { return PerGame(GetCareerRebounds() + GetSeasonRebounds()); }
    double GetCareerOffensiveReboundsPerGame() const {
        return PerGame(careerOffensiveRebounds + SeasonOffensiveRebounds);
    }
    double GetCareerDefensiveReboundsPerGame() const {
        return PerGame(careerDefensiveRebounds + SeasonDefensiveRebounds);
    }
    double GetAssistsPerGame() const { return PerGame(careerAssists + SeasonAssists); }
    double GetStealsPerGame() const { return PerGame(careerSteals + SeasonSteals); }
    double GetBlocksPerGame() const { return PerGame(careerBlocks + SeasonBlocks); }
    double GetCareerFieldGoalPercentage() const;
    double GetCareer3FieldGoalPercentage() const;
    double GetFreeThrowPercentage() const;
    double GetCareerEffectiveFieldGoalPercentage() const;

    SERIAL_RECORD();

    int Position = POSITION_PG;
    int SeasonStartedGames = 0;

    // Percentages run from 0 to 1.
    double BasePointsPerGame = 0;
    double BaseFieldGoalPercentage = 0;
    double Base3FieldGoalPercentage = 0;
    double BaseFreeThrowsPercentage = 0;
    double BaseOffenseReboundsPerGame = 0;
    double BaseDefenseReboundsPerGame = 0;
    double BaseAssistsPerGame = 0;
    double BaseFoulsPerGame = 0;
    double BaseStealsPerGame = 0;
    double BaseBlocksPerGame = 0;
    double BaseDefensePerGame = 0;   // only part of the save format
    double Base3DefensePerGame = 0;  // likewise
    double BaseTurnoversPerGame = 0;

    int SeasonFieldGoalsAttempts = 0;
    int SeasonFieldGoalsMade = 0;
    int Season3FieldGoalsAttempts = 0;
    int Season3FieldGoalsMade = 0;
    int SeasonOffensiveRebounds = 0;
    int SeasonDefensiveRebounds = 0;
    int SeasonSteals = 0;
    int SeasonTurnovers = 0;
    int SeasonFreeThrowsAttempts = 0;
    int SeasonFreeThrowsMade = 0;
    int SeasonAssists = 0;
    int SeasonBlocks = 0;

    // Without the present season.
    int CareerFieldGoalsAttempts = 0;
    int CareerFieldGoalsMade = 0;
    int Career3FieldGoalsAttempts = 0;
    int Career3FieldGoalsMade = 0;
    int careerOffensiveRebounds = 0;
    int careerDefensiveRebounds = 0;
    int careerSteals = 0;
    int careerTurnovers = 0;
    int careerFreeThrowsAttempts = 0;
    int careerFreeThrowsMade = 0;
    int careerAssists = 0;
    int careerBlocks = 0;

    int DefenseRating = 0;
    int LastGameScore = 0;   // his best game since the last weekly vote
    int GameEnergy = 0;      // stamina within the current game
    int PotentialBonus = 0;  // the potential that he has grown into
    bool HasTrainedDefense = false;
    int TrainingReboundsLevel = 0;
    int TrainingAssistsLevel = 0;
    int TrainingDefenseLevel = 0;

private:
    static int Points(int threes, int twos, int freeThrows) { return 3 * threes + 2 * twos + freeThrows; }
    double PerSeasonGame(double total) const { return Ratio(total, seasonGames); }
    double PerGame(double total) const { return Ratio(total, playedGames()); }
};

using BasketballPlayerList = std::vector<std::shared_ptr<BasketballPlayer>>;

}  // namespace torvek
