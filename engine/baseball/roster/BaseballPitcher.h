#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/baseball/roster/BaseballPlayer.h"
#include "engine/core/util/Numbers.h"

namespace torvek {

// A starter or a reliever. His innings are whole ones plus 0.3 for each out, and his rates divide by them as they are.
class BaseballPitcher final : public BaseballPlayer {
public:
    static constexpr std::string_view STARTER_POSITION_LETTERS = "SP";
    static constexpr std::string_view RELIEVER_POSITION_LETTERS = "RP";
    static constexpr int QUALITY_START_TRESHOLD = 60;

    static constexpr int PITCHER_TITLE_PLAYER_WEEK = 1;
    static constexpr int PITCHER_TITLE_PLAYER_MONTH = 2;
    static constexpr int PITCHER_TITLE_CUP_MVP = 4;
    static constexpr int PITCHER_TITLE_ALL_STAR = TITLE_ALL_STAR;
    static constexpr int PITCHER_TITLE_SAVES_TITLE = 6;
    static constexpr int PITCHER_TITLE_WINS_TITLE = 7;
    static constexpr int PITCHER_TITLE_K_TITLE = 8;
    static constexpr int PITCHER_TITLE_ERA_TITLE = 9;
    static constexpr int PITCHER_TITLE_ROOKIE_YEAR = 10;
    static constexpr int PITCHER_TITLE_MVP_CANDIDATE = TITLE_MVP_CANDIDATE;
    static constexpr int PITCHER_TITLE_MVP = TITLE_MVP;
    static constexpr int PITCHER_TITLE_CLOSER_YEAR = 13;
    static constexpr int PITCHER_TITLE_NO_HITTER = 14;
    static constexpr int PITCHER_TITLE_PERFECT_GAME = 15;

    // "Comes before", for stable sorts. The first two put the active starters first, the other two the bullpen.
    using Pointer = std::shared_ptr<BaseballPitcher>;
    static bool BULLPEN_COMPARATOR(const Pointer& a, const Pointer& b);
    static bool STARTERS_ERA_COMPARATOR(const Pointer& a, const Pointer& b);
    static bool BULLPEN_ERA_COMPARATOR(const Pointer& a, const Pointer& b);
    static bool BULLPEN_ALL_STAR_COMPARATOR(const Pointer& a, const Pointer& b);  // a few innings prove nothing

    // Creation. A higher coefficient makes a better pitcher; exactly ROOKIE_LEVEL_COEFF makes an extra weak one.
    static Pointer generatePitcher(std::string name, int level, bool isStarter, double coeffArg);
    void OnPlayerGenerated(bool isRealPlayer) override;
    void SetStatsFromProdigy(const ProdigyTalent& character) override;
    void ApplyUniversitySpecialty(int strategy) override;
    void MakeReallyBad();

    // Roles. Whoever is not an active starter belongs to the bullpen.
    bool IsActiveStarter() const { return isStarter && !isSetAsReliever; }
    bool IsInBullpen() const { return !IsActiveStarter(); }
    bool IsCloser() const;  // by appointment, or by his record
    std::string GetPositionLetter() const override;
    int getRealDefenseRating() const override { return DefenseRating; }

    // Counting, during a game. Most of it moves his morale.
    void increaseHomeruns() override;
    void increaseRuns() override;
    void increaseNotEarnedRuns();
    void increaseStrikeouts();
    void increaseInningsPlayed();  // by one out
    void increaseSeasonCompleteGames() { ++seasonCompleteGames; }
    void increaseSeasonShutouts() { ++seasonShutouts; }

    // After a game, and after a season.
    using BaseballPlayer::FinishGame;
    void FinishGame(bool hasTeamWon, bool inLineup, bool hasStarted, bool isCloser, bool shouldTakeWinOrLoss);
    int LastGameScore() const { return lastGameScore; }
    void SetLastGameScore(int gameScore);  // keeps the better one, and counts a quality start; 0 starts over
    void addTitle(int title) override;
    void evolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;

    // Worth.
    int GetPlayerRating() const override;  // 0 to 99
    int GetPlayerPrice() const override;
    double DraftRating() const override;
    bool isHot() const override { return false; }
    bool isCold() const override { return false; }
    bool isReadyForRetirement() const override;
    bool ShouldRetireBecauseOfPerformance() const override;
    std::string GetNotableFactsAboutPlayer() const override;
    std::string ToString() const override;

    // This season. Here and below, a rate is 0 without innings unless it says otherwise.
    double SeasonEra() const { return SeasonPerNine(seasonRuns); }
    double SeasonWhip() const { return Ratio(seasonWalks + seasonHits, seasonInningsPlayed); }
    double SeasonK9() const { return SeasonPerNine(seasonStrikeouts); }
    double SeasonBb9() const { return SeasonPerNine(seasonWalks); }
    double SeasonHr9() const { return SeasonPerNine(seasonHomeruns); }
    double SeasonFip() const;  // not finite without innings
    double GetSeasonVorp(double leagueAverageRa9) const;
    double GetSeasonWar(double leagueAverageRa9) const override;

    // His whole career, this season included.
    double inningsPlayed() const { return initialInningsPlayed + seasonInningsPlayed; }
    double BattersFaced() const { return 3 * inningsPlayed() + Hits() + Walks(); }
    double CareerStrikeouts() const { return Strikeouts(); }
    int CareerWins() const { return initialWins + seasonWins; }
    int CareerLoses() const { return initialLoses + seasonLoses; }
    int CareerSaves() const { return initialSaves + seasonSaves; }
    int CareerSaveAttempts() const { return initialSavesAttempts + seasonSavesAttempts; }
    double Whip() const { return Ratio(Walks() + Hits(), inningsPlayed()); }
    double CareerK9() const { return Ratio(9 * Strikeouts(), inningsPlayed()); }
    double CareerBb9() const { return Ratio(9 * Walks(), inningsPlayed()); }
    double OppAverage() const { return Ratio(Hits(), BattersFaced()); }
    double CareerVorp() const;
    double GetCareerVorpOnSeasonBase() const;

    // Not finite without innings, so that a pitcher who never pitched does not pass for a flawless one.
    double Era() const { return 9 * Runs() / inningsPlayed(); }
    double WalksPerNine() const { return 9 * Walks() / inningsPlayed(); }
    double StrikeoutsPerNine() const { return 9 * Strikeouts() / inningsPlayed(); }

    SERIAL_RECORD();

    double initialInningsPlayed = 0;
    double seasonInningsPlayed = 0;
    int initialWins = 0;
    int seasonWins = 0;
    int initialLoses = 0;
    int seasonLoses = 0;
    int seasonSaves = 0;
    int seasonSavesAttempts = 0;
    int initialSaves = 0;
    int initialSavesAttempts = 0;
    int initialNotEarnedRuns = 0;
    int seasonNotEarnedRuns = 0;
    bool isStarter = true;
    bool isSetAsReliever = false;  // a starter whom his coach has moved to the bullpen
    int lastGameScore = 0;         // his best start since the last weekly vote
    int seasonQualityStartsCount = 0;
    int seasonCompleteGames = 0;
    int seasonShutouts = 0;
    double BaseCareerEra = 0;  // what he came with; games pull him back towards it
    bool IsSetAsCloser = false;

private:
    double SeasonPerNine(int total) const { return Ratio(9.0 * total, seasonInningsPlayed); }
    void MakeUpWorkload(double hitsCoeff);
    void MakeUpRecord(double coeff, double hitsCoeff);
};

using BaseballPitcherList = std::vector<std::shared_ptr<BaseballPitcher>>;

}  // namespace torvek
