#include <climits>

#include <gtest/gtest.h>

#include "engine/core/util/Numbers.h"

namespace torvek {
namespace {

TEST(Numbers, EveryDoubleHasAnInt) {
    const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2}, {NAN, 0}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
}

TEST(Numbers, HalvesRoundToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace
}  // namespace torvek
