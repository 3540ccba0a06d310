#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/baseball/roster/BaseballPlayer.h"
#include "engine/core/util/Numbers.h"

namespace torvek {

// A position player. His career rates decide his plate appearances; his season rates are for the awards.
class BaseballBatter final : public BaseballPlayer {
public:
    static constexpr std::string_view CATCHER_POSITION = "C";
    static constexpr std::string_view DH_POSITION = "DH";
    // A batter may prefer one of these four, but never plays it as such.
    static constexpr std::string_view OF_POSITION = "OF";
    static constexpr std::string_view UT_POSITION = "UT";
    static constexpr std::string_view MI_POSITION = "MI";
    static constexpr std::string_view CI_POSITION = "CI";
    // The places in a lineup, and the positions of a new team's batters.
    static constexpr auto POSITIONS_LIST =
        std::to_array<std::string_view>({"1B", "2B", "3B", "RF", "CF", "LF", "SS", "C", "DH"});
    static constexpr auto POSITIONS = std::to_array<std::string_view>(
        {"1B", "1B", "2B", "2B", "3B", "3B", "RF", "RF", "CF", "CF", "LF", "LF", "C", "SS"});

    static constexpr int STRATEGY_CONTACT = 0;
    static constexpr int STRATEGY_POWER = 1;
    static constexpr int STRATEGY_SPEED = 2;
    static constexpr int STRATEGY_DEFENSE = 3;

    static constexpr int BATTER_TITLE_PLAYER_WEEK = 1;
    static constexpr int BATTER_TITLE_PLAYER_MONTH = 2;
    static constexpr int BATTER_TITLE_DEFENDER_YEAR = 3;
    static constexpr int BATTER_TITLE_CUP_MVP = 4;
    static constexpr int BATTER_TITLE_ALL_STAR = TITLE_ALL_STAR;
    static constexpr int BATTER_TITLE_POSITION_YEAR = 6;
    static constexpr int BATTER_TITLE_BATTING_TITLE = 7;
    static constexpr int BATTER_TITLE_RBI_TITLE = 8;
    static constexpr int BATTER_TITLE_HR_TITLE = 9;
    static constexpr int BATTER_TITLE_ROOKIE_YEAR = 10;
    static constexpr int BATTER_TITLE_MVP_CANDIDATE = TITLE_MVP_CANDIDATE;
    static constexpr int BATTER_TITLE_MVP = TITLE_MVP;

    // "Comes before", for a stable sort from the best wOBA down: the career's, until the season's means something.
    static bool LINEUP_WOBA_COMPARATOR(const std::shared_ptr<BaseballBatter>& a,
                                       const std::shared_ptr<BaseballBatter>& b);

    // Creation. The coefficient scales his made-up record. A few become designated hitters, whatever was asked.
    static std::shared_ptr<BaseballBatter> generateBatter(std::string name, std::string_view position, int level,
                                                          double initialCoeff);
    void OnPlayerGenerated(bool isRealPlayer) override;
    void SetStatsFromProdigy(const ProdigyTalent& character) override;
    void ApplyUniversitySpecialty(int strategy) override;
    void IncreaseInitialStealsForRookie(int bonus) { initialSteals += bonus; }

    // Positions.
    std::string GetPositionLetter() const override { return preferedPosition; }
    bool isPlayIngAtPreferredPosition() const { return currentPosition == preferedPosition; }
    bool IsPlayingAtUtilitySpot() const { return IsPlayingAtUtilitySpot(currentPosition); }
    bool IsPlayingAtUtilitySpot(std::string_view position) const;
    bool IsDesignatedHitter() const { return currentPosition == DH_POSITION; }
    int getRealDefenseRating() const override;
    void ChangePosition(std::string_view position, bool isFromCreation);  // once in a career
    int GetChangePositionPrice() const;

    // Counting, during a game. Most of it moves his morale.
    void increaseHits() override;
    void increaseHomeruns() override;
    void increaseRuns() override;
    void increaseDoubleHits();
    void increaseTripleHits();
    void increaseRbi();
    void increaseStrikeouts();
    void increaseAtBat() { ++seasonAtBat; }
    void decreaseAtBat() { --seasonAtBat; }
    void increaseStealAttempts(bool success);

    // After a game, and after a season.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    int LastGameScore() const { return lastGameScore; }
    void SetLastGameScore(int gameScore);  // keeps the better one; 0 starts over
    void evolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;

    // Worth.
    int GetPlayerRating() const override;  // 0 to 99
    int GetPlayerPrice() const override;
    double DraftRating() const override;
    int LineupValue() const;
    bool isHot() const override;
    bool isCold() const override;
    bool isReadyForRetirement() const override;
    std::string GetNotableFactsAboutPlayer() const override;

    // This season. Here and below, a rate with nothing to divide by is 0.
    double SeasonAverage() const { return Ratio(seasonHits, seasonAtBat); }
    double SeasonSingles() const { return seasonHits - seasonDoubleHits - seasonTripleHits - seasonHomeruns; }
    double SeasonObp() const;  // walks alone do not give him one
    double SeasonSluggingAverage() const;
    double SeasonOps() const { return SeasonObp() + SeasonSluggingAverage(); }
    double SeasonRunsCreated() const;
    double SeasonStealPercentage() const { return Ratio(seasonSteals, seasonStealsAttempts); }
    double SeasonWoba() const;
    double getSeasonWobaPlus(double leagueAverageWoba) const { return Ratio(100 * SeasonWoba(), leagueAverageWoba); }
    double GetSeasonVorp(double leagueAverageRunsPerOut) const;
    double GetSeasonWar(double leagueAverageRunsPerOut) const override;

    // His whole career, this season included.
    double AtBat() const { return initialAtBat + seasonAtBat; }
    double PlateAppearances() const { return AtBat() + Walks(); }
    double DoubleHits() const { return initialDoubleHits + seasonDoubleHits; }
    double TripleHits() const { return initialTripleHits + seasonTripleHits; }
    double Singles() const { return Hits() - DoubleHits() - TripleHits() - Homeruns(); }
    double Rbi() const { return initialRbi + seasonRbi; }
    double Steals() const { return initialSteals + seasonSteals; }
    double StealAttempts() const { return initialStealsAttempts + seasonStealsAttempts; }
    double Average() const { return Ratio(Hits(), AtBat()); }
    double Obp() const { return Ratio(Hits() + Walks(), PlateAppearances()); }
    double SluggingAverage() const;
    double CareerOps() const { return Obp() + SluggingAverage(); }
    double CareerRunsCreated() const;
    double StealPercentage() const { return Ratio(Steals(), StealAttempts()); }
    double CareerWoba() const;
    double GetCareerVorp() const;
    double GetCareerVorpOnSeasonBase() const;

    SERIAL_RECORD();

    int initialAtBat = 0;
    int seasonAtBat = 0;
    int initialDoubleHits = 0;
    int seasonDoubleHits = 0;
    int initialTripleHits = 0;
    int seasonTripleHits = 0;
    int initialRbi = 0;
    int seasonRbi = 0;
    int initialStealsAttempts = 0;
    int seasonStealsAttempts = 0;
    int initialSteals = 0;
    int seasonSteals = 0;
    int lastGameScore = 0;  // his best game since the last weekly vote
    std::string preferedPosition;
    std::string currentPosition;  // empty until he first makes a lineup
    bool IsSwitchHitter = false;
    int FocusStrategy = -1;    // only part of the save format
    double BaseCareerOps = 0;  // what he came with; games pull him back towards it
    bool HasChangedPosition = false;

private:
    void MakeUpRecord(double coeff);
};

using BaseballBatterList = std::vector<std::shared_ptr<BaseballBatter>>;

}  // namespace torvek
