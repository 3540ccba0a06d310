#include <climits>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/util/Numbers.h"

namespace torvek {
namespace {

TEST(Numbers, EveryDoubleHasAnInt) {
    const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2}, {NAN, 0}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
}

// A count stays at the limit instead of wrapping; anything below it adds as it always did.
TEST(Numbers, ACountNeverWraps) {
    const std::tuple<int, int, int> cases[] = {{INT_MAX, 1, INT_MAX},
                                               {INT_MAX - 5, 10, INT_MAX},
                                               {INT_MAX - 1, 1, INT_MAX},
                                               {40, 2, 42},
                                               {40, -2, 38},
                                               {0, 0, 0}};
    for (const auto& [count, added, expected] : cases) EXPECT_EQ(AddToCount(count, added), expected) << count;
}

TEST(Numbers, HalvesRoundToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace
}  // namespace torvek
