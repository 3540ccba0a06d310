/*
 * Tests the random helpers by rolling often and looking at the set of outcomes, or at the mean and
 * spread. Generated ids are checked for their form, for repeats and for coming back after the same
 * seed.
 */
#include <climits>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/util/RandomExtension.h"
#include "platform/Entropy.h"

namespace torvek {
namespace {

using namespace RandomExtension;
using testing::ElementsAre;
using testing::MatchesRegex;

// Takes a plain function pointer, so the lambdas passed in cannot capture. With 5000 rolls even
// the rarest expected outcome, a 2 or a 6 from two three-sided dice at one in nine, will
// practically always appear.
std::set<int> Outcomes(int (*roll)()) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(roll());
    return seen;
}

TEST(RandomExtension, RangesIncludeBothBounds) {
    EXPECT_THAT(Outcomes([] { return NextInt(3); }), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Outcomes([] { return NextInt(-2, 1); }), ElementsAre(-2, -1, 0, 1));
    EXPECT_THAT(Outcomes([] { return RollDice(2, 3); }), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(Outcomes([] { return static_cast<int>(NextDouble(2.0f, 5.0f)); }), ElementsAre(2, 3, 4));
    // This range spans 2^32 values, more than an int can count, so both signs must still come up.
    EXPECT_THAT(Outcomes([] { return static_cast<int>(NextInt(INT_MIN, INT_MAX) < 0); }), ElementsAre(0, 1));
}

TEST(RandomExtension, AnEmptyRangeCollapsesAndAReversedOneThrows) {
    // A die with no sides gives 1, and a negative number of dice adds up to 0; a negative number
    // of sides throws.
    EXPECT_EQ(RollDie(0), 1);
    EXPECT_EQ(RollDice(-1, 6), 0);
    EXPECT_THROW(RollDie(-1), std::out_of_range);
}

TEST(RandomExtension, TheBellCurveHasItsCentreAndSpread) {
    constexpr int ROLLS = 50'000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < ROLLS; ++i) {
        const int roll = RollGaussianD100();
        ASSERT_TRUE(roll >= 0 && roll <= 100);
        sum += roll;
        squares += roll * roll;
    }
    const double mean = sum / ROLLS;
    EXPECT_NEAR(mean, 49.5, 0.25);  // the fraction is dropped
    // The spread is the root of the mean square minus the squared mean.
    EXPECT_NEAR(std::sqrt(squares / ROLLS - mean * mean), 16.66, 0.25);
}

TEST(RandomExtension, IdsAreDistinctUuidsThatASeedReplays) {
    Entropy::Seed(7);
    const std::string first = GenerateId();
    for (std::set<std::string> ids{first}; ids.size() < 100;) {
        const std::string id = GenerateId();
        // The fixed 4 and the digit from 8, 9, a or b mark a version 4 UUID.
        ASSERT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        ASSERT_TRUE(ids.insert(id).second);
    }
    EXPECT_THAT(GenerateGamertag(), MatchesRegex("[0-9A-F]{7}"));

    Entropy::Seed(7);
    EXPECT_EQ(GenerateId(), first);
}

}  // namespace
}  // namespace torvek
