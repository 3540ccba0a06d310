/*
 * Rates and prices a pitcher and judges whether he is ready to leave the game. Career ERA drives
 * the rating, the lowest acceptable price and retirement for poor results; the price itself grows
 * from career runs saved per season. Role is read from isStarter, so a starter working in the
 * bullpen is still valued as a starter.
 */
#include <algorithm>
#include <cmath>

#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/roster/BaseballRatingHelper.h"

namespace torvek {
namespace {

using Pitcher = BaseballPitcher;

constexpr double WINS_PER_RUN_SAVED = 0.0625;
constexpr float PRICE_PER_WIN = 4.2f;
constexpr double RELIEVER_PRICE_FACTOR = 0.75;
constexpr int STARTER_READY_TO_RETIRE_ABOVE_INNINGS = 600;
constexpr int RELIEVER_READY_TO_RETIRE_ABOVE_INNINGS = 160;
constexpr double RETIRES_ABOVE_ERA = 5.5;

// Only his best honour counts.
double PriceOfTitles(const Pitcher& pitcher) {
    // The tiers run from dearest to cheapest, so the first match is his best. Weekly, monthly and
    // cup awards add nothing.
    if (pitcher.HasAnyTitle(
            {Pitcher::PITCHER_TITLE_MVP, Pitcher::PITCHER_TITLE_CLOSER_YEAR, Pitcher::PITCHER_TITLE_PERFECT_GAME})) {
        return 5;
    }
    if (pitcher.HasAnyTitle({Pitcher::PITCHER_TITLE_MVP_CANDIDATE, Pitcher::PITCHER_TITLE_ALL_STAR,
                             Pitcher::PITCHER_TITLE_NO_HITTER, Pitcher::PITCHER_TITLE_ROOKIE_YEAR})) {
        return 3;
    }
    if (pitcher.HasAnyTitle(
            {Pitcher::PITCHER_TITLE_ERA_TITLE, Pitcher::PITCHER_TITLE_K_TITLE, Pitcher::PITCHER_TITLE_WINS_TITLE})) {
        return 2;
    }
    return 0;
}

double LeastPrice(const Pitcher& pitcher) {
    struct Floor {
        double belowEra;
        double ofStarter;
        double ofReliever;
    };
    // The rows must stay in ascending order, since the first match wins. An ERA of 2.8 gives a
    // starter at least 14 and a reliever 4; exactly 3 falls to the next row.
    static constexpr Floor FLOORS[] = {{2, 20, 7}, {3, 14, 4}, {3.5, 10, 2}, {4, 7, 0}};
    for (const Floor& floor : FLOORS) {
        if (pitcher.Era() < floor.belowEra) return pitcher.isStarter ? floor.ofStarter : floor.ofReliever;
    }
    return 0;
}

}  // namespace

int BaseballPitcher::GetPlayerRating() const {
    if (inningsPlayed() == 0) return 0;
    // An ERA of 4 rates about 70, 3 about 83, and 0 would reach 139 without the cap. The
    // exponential is always positive, so no lower limit is needed.
    return std::min(MAX_RATING, ToInt(25.177 * std::exp(0.1708 * (10 - Era()))));
}

int BaseballPitcher::GetPlayerPrice() const {
    if (HasInternationalContract()) return getInternationalPrice();

    // 160 runs saved over four seasons make 10 wins, 2.5 a season, and add 5.25.
    double price = GetBasePrice() + Ratio(CareerVorp() * WINS_PER_RUN_SAVED, seasonsCount) * 0.5 * PRICE_PER_WIN;
    if (!IsRookie()) price = std::max(price, 1.0);
    if (playerLevel == PLAYER_LEVEL_ALL_STAR) price += 1;
    price += PriceOfTitles(*this);
    // The cut applies to titles as well, but the legend bonus is added afterwards in full.
    if (!isStarter) price *= RELIEVER_PRICE_FACTOR;
    if (IsLegendary()) price += LEGEND_PRICE_BONUS;
    if (IsProspect()) price = std::min<double>(price, MAX_PROSPECT_PRICE);
    // The floor comes last, so a low ERA can lift even a prospect past his cap.
    return ToInt(RoundHalfEven(std::max(price, LeastPrice(*this))));
}

double BaseballPitcher::DraftRating() const {
    return BaseballRatingHelper::GetDraftRating(*this);
}

bool BaseballPitcher::isReadyForRetirement() const {
    const int fullCareer = isStarter ? STARTER_READY_TO_RETIRE_ABOVE_INNINGS : RELIEVER_READY_TO_RETIRE_ABOVE_INNINGS;
    return inningsPlayed() > fullCareer && age > READY_TO_RETIRE_ABOVE_AGE;
}

bool BaseballPitcher::ShouldRetireBecauseOfPerformance() const {
    return Era() > RETIRES_ABOVE_ERA;
}

}  // namespace torvek
