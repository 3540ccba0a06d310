/*
 * Turns a batter's record into a rating, a price and verdicts on his form and retirement. The
 * rating rests on his career alone, and the price is built on that rating, then adjusted for
 * titles, form and status. An international contract skips those adjustments and is priced by a
 * separate rule.
 */
#include <algorithm>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballRatingHelper.h"

namespace torvek {
namespace {

using Batter = BaseballBatter;

constexpr int MIN_AT_BAT_FOR_FORM = 50;
constexpr double HOT_OPS_FACTOR = 1.1;
constexpr double COLD_OPS_FACTOR = 0.9;
constexpr float HOT_PRICE_FACTOR = 1.05f;
constexpr int READY_TO_RETIRE_ABOVE_AT_BAT = 1600;

// Only his best honour counts.
float PriceOfTitles(const Batter& batter) {
    if (batter.isMvp()) return 5;
    if (batter.HasAnyTitle(
            {Batter::BATTER_TITLE_MVP_CANDIDATE, Batter::BATTER_TITLE_ALL_STAR, Batter::BATTER_TITLE_ROOKIE_YEAR})) {
        return 3;
    }
    if (batter.HasAnyTitle(
            {Batter::BATTER_TITLE_HR_TITLE, Batter::BATTER_TITLE_RBI_TITLE, Batter::BATTER_TITLE_BATTING_TITLE})) {
        return 2;
    }
    return 0;
}

}  // namespace

int BaseballBatter::GetPlayerRating() const {
    return std::clamp(ToInt(250 * CareerWoba() - 1), 0, MAX_RATING);
}

int BaseballBatter::GetPlayerPrice() const {
    if (HasInternationalContract()) return getInternationalPrice();

    const auto rating = static_cast<float>(GetPlayerRating());
    // At a rating of 80 the bracket gives 94.72 - 133.90 + 46, about 6.8; at 90 it gives about
    // 15.2.
    float price = GetBasePrice() + (0.0148f * rating * rating - 1.6738f * rating + 46);
    if (!IsRookie()) price = std::max(price, 1.0f);
    price += PriceOfTitles(*this);
    if (IsLegendary()) price += LEGEND_PRICE_BONUS;
    // Form multiplies the title and legend bonuses too, so it has to follow them; the prospect cap
    // comes later and limits the lot.
    if (isHot()) price *= HOT_PRICE_FACTOR;
    if (IsProspect()) price = std::min<float>(price, MAX_PROSPECT_PRICE);
    return ToInt(RoundHalfEven(std::max(price, 0.0f)));
}

double BaseballBatter::DraftRating() const {
    return BaseballRatingHelper::GetDraftRating(*this);
}

int BaseballBatter::LineupValue() const {
    // One level weighs as much as 35 points of morale or energy, or five of PotentialBonus.
    return morale + 35 * playerLevel + energy + 7 * PotentialBonus;
}

bool BaseballBatter::isHot() const {
    // With a career OPS of .700 he is hot above .770 and cold below .630, but neither until his
    // 51st at-bat.
    return seasonAtBat > MIN_AT_BAT_FOR_FORM && SeasonOps() > HOT_OPS_FACTOR * CareerOps();
}

bool BaseballBatter::isCold() const {
    return seasonAtBat > MIN_AT_BAT_FOR_FORM && SeasonOps() < COLD_OPS_FACTOR * CareerOps();
}

bool BaseballBatter::isReadyForRetirement() const {
    return AtBat() > READY_TO_RETIRE_ABOVE_AT_BAT && age > READY_TO_RETIRE_ABOVE_AGE;
}

}  // namespace torvek
