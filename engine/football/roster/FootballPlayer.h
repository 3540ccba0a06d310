/*
 * Declares the football player, whose code is split by concern: generation, plays, worth, and what
 * follows games and seasons. Generation fills the career counters and line ratings, which the
 * percentages and averages turn into skills and GetPlayerRating into one number that feeds the
 * price. Plays add to the season counters and lastGameScore, which ResetLastGamescore moves into
 * seasonGameScore. PotentialBonus carries growth and decline into the skills without touching the
 * career counters. Position codes steer nearly all of this, and their order carries meaning.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/SportsPlayer.h"
#include "engine/core/util/Numbers.h"

namespace torvek {

// A football player. His career counters and line ratings are his ability: they drive his plays and his rating, and
// the season's counters are never added to them, on purpose.
class FootballPlayer final : public SportsPlayer {
public:
    // The order of the codes matters: below 10 is offense, 10 to 14 is defense, and the two after
    // that are the special team. A new code has to fall on the right side of these limits.
    static constexpr int POSITION_QUATERBACK = 0;
    static constexpr int POSITION_HALFBACK = 1;
    static constexpr int POSITION_FULLBACK = 2;
    static constexpr int POSITION_CENTER = 3;
    static constexpr int POSITION_GUARD = 4;
    static constexpr int POSITION_TACKLE = 5;
    static constexpr int POSITION_WIDE_RECEIVER = 6;
    static constexpr int POSITION_TIGHT_END = 7;
    // The boundary that isOffensive and IsUnusedPosition test against; the codes just below it, 8
    // and 9, are a gap.
    static constexpr int POSITION_DEFENSIVE_END = 10;
    static constexpr int POSITION_DEFENSIVE_TACLE = 11;
    static constexpr int POSITION_LINEBACKER = 12;
    static constexpr int POSITION_CORNER_BACK = 13;
    static constexpr int POSITION_SAFETY = 14;
    static constexpr int POSITION_KICKER = 15;
    static constexpr int POSITION_KICKOFF_RETURNER = 16;  // he is also the punter
    // Sizes a table indexed by the raw code, gap included. A table indexed by
    // GetPlayerPositionIndex needs 15 entries.
    static constexpr int POSITION_CODE_COUNT = 17;        // 8 and 9 name no position

    // Title codes are kept in listTitles, where HasTitle looks for them, so changing a number
    // changes what an already recorded title means.
    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_PLAYER_ROTY = 4;
    static constexpr int TITLE_PLAYER_ALL_STAR = 6;
    static constexpr int TITLE_PLAYER_POSITION_YEAR = 7;
    static constexpr int TITLE_PLAYER_MVP_CANDIDATE = 9;
    static constexpr int TITLE_PLAYER_MVP = 11;

    // Bounds of the random factor applied to a generated figure: an average of 100 lands between
    // about 85 and 115.
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.85f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.15f;

    // As a coefficient for generatePlayer: let his level decide.
    static constexpr double COEFF_BY_LEVEL = 0;

    // Generation. The coefficient scales his career counters.
    static std::shared_ptr<FootballPlayer> generatePlayer(std::string name, int position, int level,
                                                          double initialCoeff);
    // True for 8 and 9.
    static bool IsUnusedPosition(int position) {
        return position > POSITION_TIGHT_END && position < POSITION_DEFENSIVE_END;
    }
    static int ReplaceUnusedPosition(int position);  // by a random offensive one; any other is kept
    // generatePlayer does not draw potential, so a caller who wants it for a new player calls this
    // too.
    void generatePotential() { GeneratePotential(); }
    void ApplyUniversitySpecialty(int strategy) override;

    // Identity.
    std::string ToString() const override;
    bool isPlayingAtPosition(std::string_view position) const override;  // its code as text
    // Goes by level, not by years played: a rookie remains one until evolvePlayerIfNeeded or
    // another change of level says otherwise.
    bool IsRookie() const { return playerLevel == PLAYER_LEVEL_ROOKIE; }
    bool IsQuarterback() const { return playerPosition == POSITION_QUATERBACK; }
    // Also true for the unused codes 8 and 9, which is why those are replaced by an offensive
    // position.
    bool isOffensive() const { return playerPosition < POSITION_DEFENSIVE_END; }
    // The upper limit keeps out the kicker and the kickoff returner, who are neither offensive nor
    // defensive.
    bool isDefensive() const { return !isOffensive() && playerPosition <= POSITION_SAFETY; }
    bool isInSpecialTeam() const {
        return playerPosition == POSITION_KICKER || playerPosition == POSITION_KICKOFF_RETURNER;
    }
    bool isPotentialReceiver() const {
        return playerPosition == POSITION_WIDE_RECEIVER || playerPosition == POSITION_TIGHT_END;
    }
    // Says little about a generated offensive player's role, since all of them, linemen included,
    // are given career rushing attempts.
    bool isRusher() const { return seasonRushingAttempts > 0 || careerRushingAttempts > 0; }
    // Closes the gap at 8 and 9: a tight end stays 7, a defensive end goes from 10 to 8, and a
    // kickoff returner from 16 to 14.
    int GetPlayerPositionIndex() const { return isOffensive() ? playerPosition : playerPosition - 2; }  // 0 to 14

    // Worth.
    int GetPlayerRating() const override;    // 50 to 99
    std::string GetFormattedRating() const;  // "?" for a rookie
    double DraftRating() const override;
    float GetBasePrice() const override;
    int GetPlayerPrice() const override;
    double contractFormatted() const { return CurrentSalary(); }
    bool isReadyForRetirement() const override;
    bool CanBeTrained() const;
    int getNextTrainingLevelPrice() const;  // the season's training step charges GetNextTrainingLevelPrice instead

    // Titles.
    void addTitle(int title) override;
    bool HasTitle(int title) const;
    void becomesAllStar() override;
    void BecomesQvlCoverAthlete() override;
    bool isMvp() const override { return HasTitle(TITLE_PLAYER_MVP); }
    void checkForTitles() override {}
    bool isHot() const override { return false; }
    bool isCold() const override { return false; }

    // What a play does to his counters and his game score.
    void onPassSuccessful(int yards);
    void onReception(bool success, int yards);
    void onPassForTouchdown();
    void onPassReceivedForTouchdown();
    void onRushTouchdown();
    void onSack();
    void onSackMade() { ++seasonDefenseSacks; }
    void OnDefenseTackle() { ++seasonDefenseTkl; }
    void onPassInterception();  // thrown by a quarterback, made by anyone else
    // Counts toward the current game score, so it reaches the season's score with the next
    // ResetLastGamescore.
    void ApplyCoachingBonus(int bonus) { lastGameScore += bonus; }

    // After a game, a vote and a season.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    void ResetLastGamescore();
    void evolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool isPreseason) override;

    // His ability. Here and below, percentages run from 0 to 1, and a rate with nothing to divide by is 0.
    double GetPassingPercentage() const;
    double getPassingYardsAverage() const;  // 1 without a completion
    double getRushingYardsAverage() const { return Ratio(careerRushingYards, careerRushingAttempts); }
    double getReceivingPercentage() const;
    double CareerCatchRate() const { return Ratio(careerReceivingReceptions, careerReceivingTargets); }  // no bonuses
    double getReceivingAverageYards() const { return Ratio(careerReceivingYards, careerReceivingReceptions); }
    double getFieldGoalSuccessPercentage() const;
    double getFieldGoalYardsAverage() const { return Ratio(careerFgYards, careerFgMade); }
    double getPuntYardsAverage() const;
    double PerGame(int total) const { return Ratio(total, playedGames()); }
    // The bare line rating, without the training, potential and injury that
    // GetOffensiveTotalRating takes into account.
    int GetOffensiveRatingForPlay(bool isRunningPlay) const {
        return isRunningPlay ? offensiveLineRunningRating : offensiveLinePassingRating;
    }
    int GetDefensiveRatingForPlay(bool isRunningPlay) const {
        return isRunningPlay ? defensiveLineRunningRating : defensiveLinePassingRating;
    }
    int GetOffensiveTotalRating() const;
    int GetDefensiveTotalRating() const;
    std::array<int*, 4> LineRatings();

    // A defender has thrown none, so the count falls through to the interceptions he made. With 15
    // thrown, the result is 15 whatever the other counter holds.
    int getPassingInterceptions() const {
        return careerPassingInterceptions != 0 ? careerPassingInterceptions : careerDefenseInterceptions;
    }
    int getQuaterbackSacks() const { return careerPassingSacks; }
    // This and the getters around it read the career counters, not the season's.
    int getPassingAttempts() const { return careerPassingAttempts; }
    int getPassingMade() const { return careerPassingMade; }
    int getPassingYards() const { return careerPassingTotalYards; }
    int getReceivingYards() const { return careerReceivingYards; }
    int getReceivingTargets() const { return careerReceivingTargets; }
    int getReceivingReceptions() const { return careerReceivingReceptions; }
    int getRushingYards() const { return careerRushingYards; }
    int getRushingAttempts() const { return careerRushingAttempts; }
    int getFieldGoalAttempts() const { return careerFgAttempts; }
    int getFieldGoalMade() const { return careerFgMade; }
    int getDefenseSacks() const { return careerDefenseSacks; }
    int getPuntYards() const { return careerPuntsYards; }
    int getPuntsMade() const { return careerPuntsMade; }

    // This season's figures.
    double GetSeasonPassingPercentage() const { return Ratio(seasonPassingMade, seasonPassingAttempts); }
    double getSeasonPassingYardsAverage() const { return Ratio(seasonPassingTotalYards, seasonPassingMade); }
    double getSeasonReceivingPercentage() const { return Ratio(seasonReceivingReceptions, seasonReceivingTargets); }
    double getSeasonReceivingYardsAverage() const { return Ratio(seasonReceivingYards, seasonReceivingReceptions); }
    double getSeasonRushingAverageYards() const { return Ratio(seasonRushingYards, seasonRushingAttempts); }
    double getSeasonFieldGoalSuccessPercentage() const { return Ratio(seasonFgMade, seasonFgAttempts); }
    double getSeasonFieldGoalYardsAverage() const { return Ratio(seasonFgYards, seasonFgMade); }
    double GetSeasonPuntYardsAverage() const { return Ratio(seasonPuntsYards, seasonPuntsMade); }

    // Declares what serialization needs; RECORD_TYPE and Fields are defined in FootballPlayer.cpp.
    SERIAL_RECORD();

    // One of the codes above. Generation sets it before filling a career, since it decides which
    // counters are filled.
    int playerPosition = POSITION_QUATERBACK;

    // The season counters from here to seasonPuntsYards also appear in SEASON_COUNTERS, which
    // clears and stores them.
    int seasonPassingAttempts = 0;
    int seasonPassingMade = 0;
    int seasonPassingTotalYards = 0;
    int seasonPassingTouchdown = 0;
    int seasonReceivedTouchdown = 0;
    int seasonRushedTouchdown = 0;
    int seasonPassingInterceptions = 0;
    int seasonPassingSacks = 0;
    int seasonReceivingTargets = 0;
    int seasonReceivingReceptions = 0;
    int seasonReceivingYards = 0;
    int seasonDefenseInterceptions = 0;
    int seasonDefenseSacks = 0;
    int seasonDefenseTkl = 0;
    int seasonRushingAttempts = 0;
    int seasonRushingYards = 0;
    int seasonFgAttempts = 0;
    int seasonFgMade = 0;
    int seasonFgYards = 0;
    int seasonPuntsMade = 0;
    int seasonPuntsYards = 0;

    // The career counters are filled at generation for his position and stay 0 for skills outside
    // it: a guard has no passes, a kicker no tackles.
    int careerPassingAttempts = 0;
    int careerPassingMade = 0;
    int careerPassingTotalYards = 0;
    int careerPassingTouchdown = 0;
    int careerReceivedTouchdown = 0;
    int careerRushedTouchdown = 0;
    int careerPassingInterceptions = 0;
    int careerPassingSacks = 0;
    int careerRushingAttempts = 0;
    int careerRushingYards = 0;
    int careerReceivingTargets = 0;
    int careerReceivingReceptions = 0;
    int careerReceivingYards = 0;
    int careerDefenseInterceptions = 0;
    int careerDefenseInterceptionsYards = 0;
    int careerDefenseFumbles = 0;
    int careerDefenseSacks = 0;
    int careerDefenseTkl = 0;
    int careerDefenseTklAst = 0;
    int careerFgAttempts = 0;
    int careerFgMade = 0;
    int careerFgYards = 0;
    int careerPuntsMade = 0;
    int careerPuntsYards = 0;

    // From 0 to 99.
    int offensiveLinePassingRating = 0;
    int offensiveLineRunningRating = 0;
    int defensiveLinePassingRating = 0;
    int defensiveLineRunningRating = 0;

    int lastGameScore = 0;  // since the last ResetLastGamescore
    // Gains a game's score when ResetLastGamescore runs, so the current game is missing until
    // then.
    int seasonGameScore = 0;
    std::string teamId;
    // Can fall below zero, and then lowers his skills. The scales differ: 3 points add 0.02 to the
    // passing rate, 0.015 to the catching rate and 1.5 yards to a punt.
    int PotentialBonus = 0;  // rises as he grows into his potential, falls with age
    bool IsKtzCoverAthlete = false;
};

using FootballPlayerList = std::vector<std::shared_ptr<FootballPlayer>>;

}  // namespace torvek
