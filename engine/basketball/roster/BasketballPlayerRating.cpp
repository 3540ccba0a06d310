/*
 * Turns a player's skill grades into one overall rating, and that rating into a price.
 * GetPlayerRating blends the grades of BasketballRatingHelper, adds a scoring bonus, bounds the
 * result by the kind of player and puts training on top. GetPlayerPrice feeds that rating through
 * a curve and adds title and legend premiums, and the check for retirement on performance reads
 * nothing but the price. Nothing is cached, so a change to his rates or training shows at the next
 * call.
 */
#include <array>
#include <cmath>
#include <functional>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/core/model/GameConsts.h"

namespace torvek {
namespace {

constexpr int MIN_RATING = 60;
constexpr int MAX_RATING = 99;
constexpr int MIN_LEGEND_RATING = 98;
constexpr int MAX_MORTAL_RATING = 96;
constexpr int MIN_ALL_STAR_RATING = 80;

struct ScoringBonus {
    double abovePoints;
    int rating;
};
// Highest threshold first, as the first match wins. The comparison is strict: exactly 30 points
// earn 3, not 5.
constexpr ScoringBonus SCORING_BONUSES[] = {{30, 5}, {25, 3}, {20, 2}};

// Only the first that he holds is paid for.
struct TitlePremium {
    int title;
    float price;
};
constexpr TitlePremium TITLE_PREMIUMS[] = {
    {BasketballPlayer::TITLE_MVP, 5},           {BasketballPlayer::TITLE_MVP_CANDIDATE, 3},
    {BasketballPlayer::TITLE_ALL_STAR, 3},      {BasketballPlayer::TITLE_ROOKIE_YEAR, 3},
    {BasketballPlayer::TITLE_DEFENDER_YEAR, 2}, {BasketballPlayer::TITLE_POSITION_YEAR, 2},
};

constexpr float LEGEND_PREMIUM = 2;
constexpr float MIN_VETERAN_PRICE = 1;
constexpr float MAX_PROSPECT_PRICE = 20;
constexpr int MIN_PRICE_TO_PLAY_ON = 2;

// His three best skills count, so that a specialist is not punished for what he never does.
int RatingFromSkills(const BasketballPlayer& player) {
    using namespace BasketballRatingHelper;
    // Grades of 90, 80, 60 and 40 with a defense of 70 give 45 + 20 + 9 + 7 = 81; the 40 is
    // dropped. Then 81 * 0.4 + 55 = 87.4, floored to 87.
    std::array skills = {GetShootingRating(player), Get3PtsShootingRating(player), GetPassingRating(player),
                         GetReboundsRating(player)};
    std::ranges::sort(skills, std::greater());
    const double mix = 0.5 * skills[0] + 0.25 * skills[1] + 0.15 * skills[2] + 0.1 * GetDefenseRating(player);
    return ToInt(std::floor(mix * 0.4 + 55));
}

int BonusForScoring(double pointsPerGame) {
    for (const ScoringBonus& bonus : SCORING_BONUSES) {
        if (pointsPerGame > bonus.abovePoints) return bonus.rating;
    }
    return 0;
}

// About 1 at a rating of 70, 9 at 80, 22 at 90 and 38 at 99.
float PriceOfRating(int rating) {
    // The parabola has its lowest point near 59, so the price rises over the whole range of 60 to
    // 99. At 60 it is about -1.7, which is why the caller needs floors.
    return static_cast<float>(0.0251 * rating * rating - 2.9802 * rating + 86.774);
}

float PremiumForTitles(const BasketballPlayer& player) {
    for (const TitlePremium& premium : TITLE_PREMIUMS) {
        if (player.HasTitle(premium.title)) return premium.price;
    }
    return 0;
}

}  // namespace

int BasketballPlayer::GetPlayerRating() const {
    int rating = RatingFromSkills(*this) + BonusForScoring(BasePointsPerGame);
    rating = IsLegendary() ? std::max(rating, MIN_LEGEND_RATING) : std::min(rating, MAX_MORTAL_RATING);
    if (playerLevel == PLAYER_LEVEL_ALL_STAR) rating = std::max(rating, MIN_ALL_STAR_RATING);
    // Training comes after the cap for mortals, so 96 with a bonus of 2 gives 98. A negative bonus
    // can likewise take an all-star below 80 or a legend below 98.
    return std::clamp(rating + TrainingBonus, MIN_RATING, MAX_RATING);
}

std::string BasketballPlayer::GetFormattedRating() const {
    return IsRookie() ? "?" : std::to_string(GetPlayerRating());
}

double BasketballPlayer::DraftRating() const {
    return BasketballRatingHelper::GetDraftRating(*this);
}

int BasketballPlayer::GetPlayerPrice() const {
    float price = GetBasePrice() + PriceOfRating(GetPlayerRating());
    // The floor comes before the premiums, so a veteran with a listed title is worth at least 1 +
    // 2 = 3 and stays clear of the retirement limit. A rookie has no such floor and can end at 0.
    if (!IsRookie()) price = std::max(price, MIN_VETERAN_PRICE);
    price += PremiumForTitles(*this);
    if (IsLegendary()) price += LEGEND_PREMIUM;
    // The cap comes last, so titles cannot lift a prospect above 20.
    if (IsRookie() || (currentContract && currentContract->isMinorTeam)) price = std::min(price, MAX_PROSPECT_PRICE);
    return ToInt(RoundHalfEven(std::max(price, 0.0f)));
}

bool BasketballPlayer::ShouldRetireBecauseOfPerformance() const {
    return GetPlayerPrice() < MIN_PRICE_TO_PLAY_ON;
}

bool BasketballPlayer::isReadyForRetirement() const {
    return age >= GameConsts::PLAYER_RETIREMENT_MIN_AGE;
}

}  // namespace torvek
