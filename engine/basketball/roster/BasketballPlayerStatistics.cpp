/*
 * Derives efficiency and shooting percentages from the season and career counters without changing
 * them. Twos and threes are counted in separate fields, so made shots, attempts and misses are
 * summed over both. The season figures share one balance of good and bad deeds and differ in the
 * weight of rebounds, while the career percentages add the running season to the career fields.
 */
#include "engine/basketball/roster/BasketballPlayer.h"

namespace torvek {
namespace {

constexpr int MIN_GAMES_FOR_SEASON_MVP = 41;

// A three is worth one and a half field goals.
double EffectivePercentage(int twosMade, int threesMade, int attempts) {
    // Four twos and two threes from 12 attempts give (4 + 3) / 12, about 0.58. The first count
    // must not include the threes, or they would be counted twice.
    return Ratio(twosMade + 1.5 * threesMade, attempts);
}

int SeasonMisses(const BasketballPlayer& player) {
    return (player.SeasonFieldGoalsAttempts - player.SeasonFieldGoalsMade) +
           (player.Season3FieldGoalsAttempts - player.Season3FieldGoalsMade) +
           (player.SeasonFreeThrowsAttempts - player.SeasonFreeThrowsMade);
}

// What he gave his team less what he wasted. Rebounds are left to the callers, which weigh them differently.
int SeasonBalance(const BasketballPlayer& player) {
    // 20 points, 5 assists, 2 steals and a block, less 8 misses and 3 turnovers, make 17. A poor
    // season can go below 0.
    return player.GetSeasonPointsMade() + player.SeasonAssists + player.SeasonSteals + player.SeasonBlocks -
           SeasonMisses(player) - player.SeasonTurnovers;
}

}  // namespace

double BasketballPlayer::GetSeasonEffectiveFieldGoalPercentage() const {
    return EffectivePercentage(SeasonFieldGoalsMade, Season3FieldGoalsMade,
                               SeasonFieldGoalsAttempts + Season3FieldGoalsAttempts);
}

double BasketballPlayer::GetSeasonEfficiency() const {
    return PerSeasonGame(GetSeasonRebounds() + SeasonBalance(*this));
}

double BasketballPlayer::GetMvpEfficiency(bool forEndSeasonAward) const {
    if (forEndSeasonAward && seasonGames < MIN_GAMES_FOR_SEASON_MVP) return 0;
    // Rebounds count half here and in full in GetSeasonEfficiency: over one game, a balance of 17
    // with 10 rebounds gives 22 here and 27 there. The minimum of 41 games holds for the season
    // award alone, so other callers get a figure from the first games on.
    return PerSeasonGame(0.5f * static_cast<float>(GetSeasonRebounds()) + static_cast<float>(SeasonBalance(*this)));
}

double BasketballPlayer::GetCareerEfficiency() const {
    // Misses and turnovers are taken from the career fields alone, and the divisor is
    // initialGames.
    const int misses = (CareerFieldGoalsAttempts - CareerFieldGoalsMade) +
                       (Career3FieldGoalsAttempts - Career3FieldGoalsMade) +
                       (careerFreeThrowsAttempts - careerFreeThrowsMade);
    const int given = GetCareerPointsMade() + GetCareerRebounds() + careerAssists + careerSteals + careerBlocks;
    return Ratio(given - misses - careerTurnovers, initialGames);
}

double BasketballPlayer::GetCareerFieldGoalPercentage() const {
    return Ratio(CareerFieldGoalsMade + SeasonFieldGoalsMade, CareerFieldGoalsAttempts + SeasonFieldGoalsAttempts);
}

double BasketballPlayer::GetCareer3FieldGoalPercentage() const {
    return Ratio(Career3FieldGoalsMade + Season3FieldGoalsMade, Career3FieldGoalsAttempts + Season3FieldGoalsAttempts);
}

// Career and season together, like the two percentages above, though the name does not say so.
double BasketballPlayer::GetFreeThrowPercentage() const {
    return Ratio(careerFreeThrowsMade + SeasonFreeThrowsMade, careerFreeThrowsAttempts + SeasonFreeThrowsAttempts);
}

double BasketballPlayer::GetCareerEffectiveFieldGoalPercentage() const {
    const int attempts =
        CareerFieldGoalsAttempts + SeasonFieldGoalsAttempts + Career3FieldGoalsAttempts + Season3FieldGoalsAttempts;
    return EffectivePercentage(CareerFieldGoalsMade + SeasonFieldGoalsMade,
                               Career3FieldGoalsMade + Season3FieldGoalsMade, attempts);
}

}  // namespace torvek
