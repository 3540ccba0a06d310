/*
 * Checks the match-up formulas against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/rules/SkarvellingStatsHelper.h"

namespace torvek::SkarvellingStatsHelper {
namespace {

TEST(SkarvellingStatsHelper, MatchUpsFollowLog5) {
    // 0.6 * 0.6 = 0.36 stands against 0.4 * 0.4 = 0.16, together 0.52.
    EXPECT_DOUBLE_EQ(getLog5Probability(0.6, 0.4), 0.36 / 0.52);
    EXPECT_DOUBLE_EQ(getAdvancedLog5Probability(0.31, 0.26, 0.26), 0.31) << "an average opponent changes nothing";
    // 0.3 / (0.3 + 1 - 0.2).
    EXPECT_DOUBLE_EQ(getBasicProbability(0.3, 0.2), 0.3 / 1.1);
    EXPECT_DOUBLE_EQ(getAverage(20, 40), 30);
}

}  // namespace
}  // namespace torvek::SkarvellingStatsHelper
