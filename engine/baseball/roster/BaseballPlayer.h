#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/SportsPlayer.h"

namespace torvek {

struct ProdigyTalent;

// What batters and pitchers share. A baseball player has no skill ratings: his record is his quality. A career figure
// is the `initial` counter, from before this season, plus the `season` one. A pitcher's counters are what he allowed,
// except for his strikeouts.
class BaseballPlayer : public SportsPlayer {
public:
    static constexpr int HAND_RIGHT = 0;
    static constexpr int HAND_LEFT = 1;
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;

    // As the coefficient of a new player: let his level decide.
    static constexpr double COEFF_BY_LEVEL = 0;

    // What each kind supplies.
    virtual std::string GetNotableFactsAboutPlayer() const = 0;  // his season in one short line
    // Against the league's runs per out for a batter, and its runs per nine innings for a pitcher.
    virtual double GetSeasonWar(double leagueRuns) const = 0;
    virtual std::string GetPositionLetter() const = 0;
    virtual int getRealDefenseRating() const = 0;  // where he plays now

    // Creation.
    virtual void OnPlayerGenerated(bool /*isRealPlayer*/) {}
    virtual void SetStatsFromProdigy(const ProdigyTalent& character);
    void increaseInitialHitsForRookie(int bonus) { initialHits += bonus; }
    void increaseInitialHrForRookie(int bonus) { initialHomeruns += bonus; }
    void increaseInitialStrikeoutsForRookie(int bonus) { initialStrikeouts += bonus; }
    void ApplyDefenseSpecialty();

    // Counting, during a game.
    virtual void increaseHits() { ++seasonHits; }
    virtual void increaseHomeruns() { ++seasonHomeruns; }
    virtual void increaseRuns() { ++seasonRuns; }
    void increaseBaseOnBall() { ++seasonWalks; }

    // Career totals.
    double Runs() const { return initialRuns + seasonRuns; }
    double Hits() const { return initialHits + seasonHits; }
    double Homeruns() const { return initialHomeruns + seasonHomeruns; }
    double Walks() const { return initialBaseOnBall + seasonWalks; }
    double Strikeouts() const { return initialStrikeouts + seasonStrikeouts; }

    // Worth.
    double ContractFormatted() const { return CurrentSalary(); }
    bool HasInternationalContract() const { return currentContract && currentContract->isInternational; }
    int getInternationalPrice() const;
    double GetProjectedWar() const;  // 0 until three seasons are on record
    virtual bool ShouldRetireBecauseOfPerformance() const;

    // Titles. Each kind has its own codes.
    bool HasTitle(int title) const;
    bool HasAnyTitle(std::initializer_list<int> titles) const;
    bool isMvp() const override { return HasTitle(TITLE_MVP); }
    void addTitle(int title) override;
    void becomesAllStar() override;
    void checkForTitles() override {}

    bool IsRookie() const { return playerLevel == PLAYER_LEVEL_ROOKIE; }
    bool isPlayingAtPosition(std::string_view position) const override { return position == GetPositionLetter(); }

    // After a game, and after a season.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    void SaveSeasonWar(double averageRunsPerOut) { ListSeasonWars.push_back(GetSeasonWar(averageRunsPerOut)); }
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;

    // Training.
    bool CanBeTrained() const;
    void AddOrRemoveHitsBonus(double bonus);
    // The price of a hits bonus. GetNextTrainingLevelPrice, with a capital, is that of TrainPlayer.
    int getNextTrainingLevelPrice() const;
    void TrainDefense(bool forceTraining);  // once in a career, unless forced
    int GetDefenseTrainingPrice() const;

    SERIAL_RECORD();

    int hand = HAND_RIGHT;
    int initialRuns = 0;  // a pitcher's are the earned ones
    int seasonRuns = 0;
    int initialHits = 0;
    int seasonHits = 0;
    int initialHomeruns = 0;
    int seasonHomeruns = 0;
    int initialBaseOnBall = 0;
    int seasonWalks = 0;
    int initialStrikeouts = 0;
    int seasonStrikeouts = 0;
    int SeasonErrors = 0;
    double BonusHits = 0;
    int DefenseRating = 0;
    bool HasTrainedDefense = false;
    int PotentialBonus = 0;              // what he has grown, less what age has taken
    std::vector<double> ListSeasonWars;  // oldest first
    bool IsProdigy = false;

protected:
    // The codes that mean the same for both kinds.
    static constexpr int TITLE_ALL_STAR = 5;
    static constexpr int TITLE_MVP_CANDIDATE = 11;
    static constexpr int TITLE_MVP = 12;

    static constexpr int MIN_DEFENSE_RATING = 10;
    static constexpr int MAX_RATING = 99;
    static constexpr int MAX_PROSPECT_PRICE = 20;
    static constexpr int LEGEND_PRICE_BONUS = 2;
    static constexpr int READY_TO_RETIRE_ABOVE_AGE = 32;

    // Draws his defense rating and his personality.
    BaseballPlayer();

    static double DrawVariation();
    static int SpecialtyShare(int total);  // what a college's specialty moves a career total by
    void DrawHand();
    void DrawRookiePotential(double coeff);
    bool IsProspect() const { return IsRookie() || (currentContract && currentContract->isMinorTeam); }

private:
    void GrowOrDecline();
};

using BaseballPlayerList = std::vector<std::shared_ptr<BaseballPlayer>>;

}  // namespace torvek
