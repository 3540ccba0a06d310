/*
 * Covers the number helpers where plain C++ would overflow or be undefined: converting doubles to
 * int, adding near the limits of a type, and rounding halves.
 */
#include <climits>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/util/Numbers.h"

namespace torvek {
namespace {

TEST(Numbers, EveryDoubleHasAnInt) {
    // The fraction is cut toward zero, NaN becomes 0, and values beyond the range of int stop at
    // its nearest end. A bare cast would be undefined for the last three.
    const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2}, {NAN, 0}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
}

// A counter or a count stops at either end of its type instead of wrapping, and what adds within it adds exactly.
TEST(Numbers, ASumStopsAtTheEndsOfItsType) {
    // INT_MIN + 3 plus -10 would land seven below INT_MIN, so it stops there. INT_MAX - 1 plus 1
    // reaches the limit exactly, without being cut.
    const std::tuple<int, int, int> cases[] = {{500, INT_MAX, INT_MAX},
                                               {INT_MAX, 50, INT_MAX},
                                               {INT_MIN + 3, -10, INT_MIN},
                                               {500, -1'000'000, -999'500},
                                               {INT_MAX, -1, INT_MAX - 1},
                                               {-5, 7, 2},
                                               {INT_MAX, 1, INT_MAX},
                                               {INT_MAX - 5, 10, INT_MAX},
                                               {INT_MAX - 1, 1, INT_MAX},
                                               {40, 2, 42},
                                               {40, -2, 38},
                                               {0, 0, 0}};
    for (const auto& [value, added, expected] : cases) EXPECT_EQ(AddSaturated(value, added), expected) << value;
    EXPECT_EQ(AddSaturated(LONG_MAX - 1, 2L), LONG_MAX);
    EXPECT_EQ(AddSaturated(LONG_MIN, -1L), LONG_MIN);
}

TEST(Numbers, HalvesRoundToEven) {
    // Only exact halves go to the even neighbour: 2.5 gives 2, but 2.51 gives 3.
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace
}  // namespace torvek
