/*
 * Turns a football player's figures and line ratings into whole-number grades. Career figures are
 * scaled, or counted against thresholds in GradeInSteps, while line and draft grades are plain
 * integer arithmetic. The functions keep no state, so calls need no order, and results are not
 * clamped here.
 */
#include "engine/football/roster/FootballRatingHelper.h"

#include <algorithm>
#include <initializer_list>

#include "engine/football/roster/FootballPlayer.h"

namespace torvek::FootballRatingHelper {
namespace {

constexpr double GRADE_SCALE = 0.8;
constexpr int PASSING_HEAD_START = 20;
constexpr int RECEIVING_HEAD_START = 15;
constexpr int GRADE_PER_RUSHING_YARD = 12;
constexpr double GRADE_PER_PUNT_YARD = 2.8;
constexpr int GRADE_STEP = 20;

// One step for each threshold that the value reaches.
int GradeInSteps(double value, std::initializer_list<double> thresholds) {
    // The thresholds are counted, so their order does not matter: 2.1 against 1, 1.5, 2 and 2.5
    // reaches three and gives 60.
    return GRADE_STEP * static_cast<int>(std::ranges::count_if(thresholds, [value](double at) { return value >= at; }));
}

}  // namespace

int GetPassingRating(const FootballPlayer& player) {
    // A rate of 60% gives (60 + 20) * 0.8 = 64.
    return ToInt((player.GetPassingPercentage() * 100 + PASSING_HEAD_START) * GRADE_SCALE);
}

int GetPassingRatingForDisplay(const FootballPlayer& player) {
    // The four grades are 19, 39, 59 and 79: 65% reaches two thresholds and gives 19 + 40.
    return GRADE_STEP - 1 + GradeInSteps(ToInt(player.GetPassingPercentage() * 100), {60, 64, 68});
}

int getReceivingRating(const FootballPlayer& player) {
    return ToInt((player.CareerCatchRate() * 100 + RECEIVING_HEAD_START) * GRADE_SCALE);
}

int getRunningRating(const FootballPlayer& player) {
    // The average becomes a whole number before the product, so grades move in steps of 12: 5
    // yards give 60.
    return ToInt(player.getRushingYardsAverage()) * GRADE_PER_RUSHING_YARD;
}

int getSacksRating(const FootballPlayer& player) {
    return GradeInSteps(player.PerGame(player.careerDefenseSacks), {1, 1.5, 2, 2.5});
}

int getFieldGoalRating(const FootballPlayer& player) {
    return ToInt(player.getFieldGoalSuccessPercentage() * 100 * GRADE_SCALE);
}

int getPuntRating(const FootballPlayer& player) {
    return ToInt(player.getPuntYardsAverage() * GRADE_PER_PUNT_YARD);
}

int getOffenseRating(const FootballPlayer& player) {
    // Each half is cut to a whole number before the sum: 75 and 81 give 37 + 40 = 77.
    return player.offensiveLineRunningRating / 2 + player.offensiveLinePassingRating / 2;
}

int getDefenseRating(const FootballPlayer& player) {
    return player.defensiveLineRunningRating / 2 + player.defensiveLinePassingRating / 2;
}

int GetDraftRating(const FootballPlayer& player) {
    // A rating of 60 gives 0 and 100 gives 80; below 60 the result is negative.
    return player.GetPlayerRating() * 2 - 120;
}

int GetDraftOLineRating(int lineRating) {
    return lineRating * 2 - 100;
}

}  // namespace torvek::FootballRatingHelper
