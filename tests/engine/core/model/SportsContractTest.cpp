/*
 * Adds a year to two one-year contracts that differ only in the farm flag, of which just the
 * league one expires.
 */
#include <gtest/gtest.h>

#include "engine/core/model/SportsContract.h"

namespace torvek {
namespace {

TEST(SportsContract, RunsOutOnlyOutsideTheFarmTeam) {
    SportsContract league(1, 5, false, false);
    SportsContract farm(1, 5, false, true);
    league.addOneYear();
    farm.addOneYear();
    EXPECT_TRUE(league.isExpired());
    EXPECT_FALSE(farm.isExpired());
}

}  // namespace
}  // namespace torvek
