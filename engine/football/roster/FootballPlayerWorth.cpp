/*
 * Works out what a player is worth, from his counters to skills, a rating and a price. Career
 * ratios with bonuses become percentages and averages, FootballRatingHelper grades those as
 * skills, and RatingAtPosition picks the skills that matter at his position. GetPlayerRating
 * limits the result, and GetPlayerPrice combines it with the base price, level, titles and
 * position. Nothing is cached, so a change to a counter or bonus shows in the next call.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/model/GameConsts.h"
#include "engine/football/roster/FootballPlayer.h"
#include "engine/football/roster/FootballRatingHelper.h"

namespace torvek {
namespace {

constexpr int MIN_RATING = 50;
constexpr int MAX_RATING = 99;
constexpr int MAX_MORTAL_RATING = 94;
constexpr int LEGEND_RATING = 93;

// How many points of a bonus add one to a rate.
constexpr double PASSING_POTENTIAL_SCALE = 150;
constexpr double POTENTIAL_SCALE = 200;
constexpr double PUNT_POTENTIAL_SCALE = 2;
constexpr double TRAINING_SCALE = 100;

constexpr float LEGEND_PREMIUM = 3;
constexpr float QUARTERBACK_PRICE_FACTOR = 1.5f;
constexpr float MAX_PROSPECT_PRICE = 12;

constexpr int MIN_AGE_TO_RETIRE = 32;
constexpr int MIN_GAMES_TO_RETIRE = 32;

constexpr int ROOKIE_TRAINING_STEP = 50;
constexpr int TRAINING_STEP = 75;
constexpr int ALL_STAR_TRAINING_STEP = 50;

// Adds both bonuses to a career rate. A rate of 0.60 with a PotentialBonus of 3 and a
// TrainingBonus of 2 becomes 0.60 + 3 / 150 + 2 / 100 = 0.64 for passing. The scales are doubles,
// so small bonuses are not lost to integer division.
double WithBonuses(const FootballPlayer& player, double rate, double potentialScale) {
    return rate + player.PotentialBonus / potentialScale + player.TrainingBonus / TRAINING_SCALE;
}

// Training counts in full and potential by half, rounded toward zero: 4 + 70 + 5 / 2 = 76. An
// injury halves the whole sum, here to 38.
int TotalLineRating(const FootballPlayer& player, int lineRating) {
    const int total = player.TrainingBonus + lineRating + player.PotentialBonus / 2;
    return player.IsInjured() ? total / 2 : total;
}

// Skills are graded up to 80.
int OutOf100(int skill) {
    // Multiplies first, because 60 / 80 in integers is 0: a skill of 60 gives 75.
    return skill * 100 / 80;
}

// The weights 1.5, 1.5 and 1 add up to the divisor 4, so the result stays on the scale of its
// parts. Line ratings of 80 and 80 with a sacks skill of 60 give (240 + 75) / 4 = 78.
int PassRusherRating(const FootballPlayer& player) {
    const double line = player.defensiveLinePassingRating * 1.5 + player.defensiveLineRunningRating * 1.5;
    return ToInt(line + OutOf100(FootballRatingHelper::getSacksRating(player))) / 4;
}

int RatingAtPosition(const FootballPlayer& player) {
    using namespace FootballRatingHelper;
    switch (player.playerPosition) {
        case FootballPlayer::POSITION_QUATERBACK: return OutOf100(GetPassingRating(player));
        case FootballPlayer::POSITION_HALFBACK:
        case FootballPlayer::POSITION_FULLBACK:
        case FootballPlayer::POSITION_TIGHT_END:
            return OutOf100((getReceivingRating(player) + getRunningRating(player)) / 2);
        case FootballPlayer::POSITION_CENTER:
        case FootballPlayer::POSITION_GUARD:
        // Used as it comes, without OutOf100, like the defense rating below.
        case FootballPlayer::POSITION_TACKLE: return getOffenseRating(player);
        case FootballPlayer::POSITION_WIDE_RECEIVER: return OutOf100(getReceivingRating(player));
        case FootballPlayer::POSITION_DEFENSIVE_END:
        case FootballPlayer::POSITION_DEFENSIVE_TACLE: return PassRusherRating(player);
        case FootballPlayer::POSITION_LINEBACKER:
        case FootballPlayer::POSITION_CORNER_BACK:
        case FootballPlayer::POSITION_SAFETY: return getDefenseRating(player);
        case FootballPlayer::POSITION_KICKER: return OutOf100(getFieldGoalRating(player));
        case FootballPlayer::POSITION_KICKOFF_RETURNER: return OutOf100(getPuntRating(player));
        // Reached by the unused codes. GetPlayerRating then lifts the 0 to 50, or to 93 for a
        // legend.
        default: return 0;
    }
}

// A curve that climbs ever faster at the top: about 1.3 at 70, 19.4 at 94 and 25.4 at 99. It dips
// below zero at the low end, about -0.7 at 50, which the minimum price in GetPlayerPrice absorbs.
float PriceOfRating(double rating) {
    return static_cast<float>(0.0148 * rating * rating - 1.6738 * rating + 46);
}

// Makes some positions cheaper; for the others the price is kept whole.
float PriceDivisor(int position) {
    switch (position) {
        case FootballPlayer::POSITION_GUARD:
        case FootballPlayer::POSITION_TACKLE: return 3;
        case FootballPlayer::POSITION_KICKER: return 4;
        case FootballPlayer::POSITION_KICKOFF_RETURNER: return 5;
        default: return 1;
    }
}

}  // namespace

double FootballPlayer::GetPassingPercentage() const {
    // Returns before the bonuses are added, so training and potential give no passing skill to
    // someone who has never completed a pass.
    if (careerPassingMade == 0 || careerPassingAttempts == 0) return 0;
    return WithBonuses(*this, Ratio(careerPassingMade, careerPassingAttempts), PASSING_POTENTIAL_SCALE);
}

double FootballPlayer::getPassingYardsAverage() const {
    return careerPassingMade == 0 ? 1 : Ratio(careerPassingTotalYards, careerPassingMade);
}

double FootballPlayer::getReceivingPercentage() const {
    return careerReceivingTargets == 0 ? 0 : WithBonuses(*this, CareerCatchRate(), POTENTIAL_SCALE);
}

double FootballPlayer::getFieldGoalSuccessPercentage() const {
    return careerFgAttempts == 0 ? 0 : WithBonuses(*this, Ratio(careerFgMade, careerFgAttempts), POTENTIAL_SCALE);
}

double FootballPlayer::getPuntYardsAverage() const {
    if (careerPuntsYards == 0 || careerPuntsMade == 0) return 0;
    // This is an average in yards, not a rate, so the small scale lets potential count: 3 points
    // add 1.5 yards.
    return WithBonuses(*this, Ratio(careerPuntsYards, careerPuntsMade), PUNT_POTENTIAL_SCALE);
}

int FootballPlayer::GetOffensiveTotalRating() const {
    return TotalLineRating(*this, FootballRatingHelper::getOffenseRating(*this));
}

int FootballPlayer::GetDefensiveTotalRating() const {
    return TotalLineRating(*this, FootballRatingHelper::getDefenseRating(*this));
}

int FootballPlayer::GetPlayerRating() const {
    const int rating = RatingAtPosition(*this);
    // Anyone but a legend is held between 50 and 94, so a 97 shows as 94. A legend computed at 80
    // or 94 shows as 93, at 96 as 96, and above 99 as 99.
    if (!IsLegendary()) return std::clamp(rating, MIN_RATING, MAX_MORTAL_RATING);
    // No legend is rated 94, on purpose.
    return rating <= MAX_MORTAL_RATING ? LEGEND_RATING : std::min(rating, MAX_RATING);
}

std::string FootballPlayer::GetFormattedRating() const {
    return IsRookie() ? "?" : std::to_string(GetPlayerRating());
}

double FootballPlayer::DraftRating() const {
    return FootballRatingHelper::GetDraftRating(*this);
}

float FootballPlayer::GetBasePrice() const {
    // A rookie is priced on promise, at half his potential in whole numbers: 9 gives 4.
    return IsRookie() ? static_cast<float>(std::min(MAX_POTENTIAL, potential / 2)) : SportsPlayer::GetBasePrice();
}

// Averages the base price and the price of the rating, then applies premiums, factor, cap and
// divisor in that order. An all-star quarterback rated 94 with a base price of 10 and no MVP title
// costs (10 + 19.4) / 2 = 14.7, plus 1, times 1.5, or about 23.6, which rounds to 24.
int FootballPlayer::GetPlayerPrice() const {
    float price = (GetBasePrice() + PriceOfRating(GetPlayerRating())) * 0.5f;
    if (!IsRookie()) price = std::max(price, 1.0f);
    if (IsLegendary()) price += LEGEND_PREMIUM;
    if (playerLevel == PLAYER_LEVEL_ALL_STAR) ++price;
    if (isMvp()) ++price;
    if (IsQuarterback()) price *= QUARTERBACK_PRICE_FACTOR;
    // Comes after the quarterback factor, so a rookie quarterback cannot pass 12 either, and
    // before the divisor, so a rookie kicker costs at most 12 / 4 = 3. A player without a contract
    // is tested for null first.
    if (IsRookie() || (currentContract && currentContract->isMinorTeam)) price = std::min(price, MAX_PROSPECT_PRICE);
    // The minimum of 1 is applied after the division, so no position ends up free. Exact halves go
    // to the even number: 4.5 becomes 4.
    return ToInt(RoundHalfEven(std::max(1.0f, price / PriceDivisor(playerPosition))));
}

bool FootballPlayer::isReadyForRetirement() const {
    // Both conditions must hold: a man of 36 with 20 games plays on.
    return age >= MIN_AGE_TO_RETIRE && playedGames() >= MIN_GAMES_TO_RETIRE;
}

bool FootballPlayer::CanBeTrained() const {
    return !IsLegendary() && TrainingBonus < GameConsts::TRAINING_MAX_LEVEL;
}

// Each level already trained raises the price of the next. A veteran with a TrainingBonus of 2
// pays 3 * 75 = 225 and a rookie 3 * 50 = 150, plus 75 times the value of his level.
int FootballPlayer::getNextTrainingLevelPrice() const {
    // A negative bonus is priced like a positive one of the same size, so the price never drops
    // below that of the first step.
    const int trained = std::abs(TrainingBonus);
    const int price = (trained + 1) * (IsRookie() ? ROOKIE_TRAINING_STEP : TRAINING_STEP) + playerLevel * TRAINING_STEP;
    // An all-star pays 50 more for each level already trained, plus 1: with a bonus of 2, that is
    // 101 on top.
    return playerLevel == PLAYER_LEVEL_ALL_STAR ? price + trained * ALL_STAR_TRAINING_STEP + 1 : price;
}

}  // namespace torvek
