/*
 * Turns career figures into scouting grades by fixed formulas, then blends them into one draft
 * grade. Three of the pitcher's grades are clamped here, while a batter's can be negative and pull
 * his draft grade down.
 */
#include "engine/baseball/roster/BaseballRatingHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"

namespace torvek::BaseballRatingHelper {
namespace {

constexpr int TOP_GRADE = 80;

int Floor(double value) {
    return ToInt(std::floor(value));
}

// `worst` is graded 0, and `worst + range` gets the top grade.
int GradeWithin(double value, double worst, double range) {
    // An on-base percentage of 0.333 gives 0.063 * 80 / 0.1 = 50.4, so 50.
    return Floor((value - worst) * TOP_GRADE / range);
}

int OnTheScale(double grade) {
    return std::clamp(Floor(grade), 0, TOP_GRADE);
}

int Overall(int sixGrades) {
    // The weights of each caller must add up to six.
    return std::min(TOP_GRADE, Floor(sixGrades / 6.0));
}

}  // namespace

int GetSpeedRating(const BaseballBatter& batter) {
    return ToInt(TOP_GRADE * batter.StealPercentage());
}

int GetHittingRating(const BaseballBatter& batter) {
    return GradeWithin(batter.Obp(), 0.27, 0.1);
}

int GetPowerRating(const BaseballBatter& batter) {
    return GradeWithin(batter.SluggingAverage(), 0.31, 0.2);
}

int GetDefenseRating(const BaseballPlayer& player) {
    return ToInt(0.8 * player.DefenseRating);
}

int GetEraRating(const BaseballPitcher& pitcher) {
    // An ERA of 3 gives 54; 5 or worse gives 0.
    return OnTheScale((5 - pitcher.Era()) * 27);
}

int GetCommandRating(const BaseballPitcher& pitcher) {
    const double walks = pitcher.WalksPerNine();
    // The curve peaks near 1.5 walks, at 80, and reaches 0 near 3.5. No walks at all gives only
    // 37.
    return OnTheScale(-19.651 * walks * walks + 57.781 * walks + 37.684);
}

int GetStrikeoutsRating(const BaseballPitcher& pitcher) {
    return OnTheScale(5.5 * pitcher.StrikeoutsPerNine());
}

int GetDraftRating(const BaseballBatter& batter) {
    return Overall(GetSpeedRating(batter) + 2 * (GetPowerRating(batter) + GetHittingRating(batter)) +
                   GetDefenseRating(batter));
}

int GetDraftRating(const BaseballPitcher& pitcher) {
    return Overall(GetCommandRating(pitcher) + 3 * GetEraRating(pitcher) + GetStrikeoutsRating(pitcher) +
                   GetDefenseRating(pitcher));
}

int GetDraftRating(const BaseballPlayer& player) {
    return ToInt(player.DraftRating());
}

}  // namespace torvek::BaseballRatingHelper
