/*
 * Exercises the list helpers for sorting, searching, removing, shuffling and rotating, with most
 * weight on ties, missing items and bad indexes. Reseeding Entropy shows whether a helper used up
 * a random draw.
 */
#include <map>
#include <memory>

#include <gmock/gmock.h>

#include "engine/core/util/ListExtensions.h"
#include "platform/Entropy.h"

namespace torvek {
namespace {

using namespace ListExtensions;
using testing::ElementsAre;

TEST(ListExtensions, SortsAreStableAndAskForEachKeyOnceInOrder) {
    // NaN ranks below every number, so it comes first ascending and last descending. Items 0 and 3
    // share the key 2.0 and keep their order both ways.
    const std::vector keys{2.0, std::nan(""), 1.0, 2.0, std::nan(""), -1.0};
    const std::vector items{0, 1, 2, 3, 4, 5};
    std::vector<int> asked;
    const auto key = [&](int item) {
        asked.push_back(item);
        return keys[item];
    };
    EXPECT_THAT(OrderBy(items, key), ElementsAre(1, 4, 5, 2, 0, 3));
    EXPECT_EQ(asked, items);
    EXPECT_THAT(OrderByDescending(items, key), ElementsAre(0, 3, 2, 5, 1, 4));
    // The negated item breaks ties in a pair key, so 4 now precedes 1 and 3 precedes 0.
    EXPECT_THAT(OrderBy(items, [&](int item) { return std::pair(keys[item], -item); }), ElementsAre(4, 1, 5, 2, 3, 0));
}

TEST(ListExtensions, TheMaximumIsTheFirstBestScoreAboveZero) {
    struct Scorer {
        int points;
    };
    const auto scorer = [](int points) { return std::make_shared<Scorer>(points); };
    const std::vector scorers{scorer(3), scorer(5), scorer(5)};
    EXPECT_EQ(MaxByOrDefault(scorers, &Scorer::points), scorers[1]);
    // Scores of zero or less do not count, so the result is null even though the list has items.
    EXPECT_EQ(MaxByOrDefault(std::vector{scorer(0), scorer(-2)}, &Scorer::points), nullptr);
}

TEST(ListExtensions, QueriesCopeWithWhatIsNotThere) {
    std::vector list{4, 7, 4, 9};
    const auto isOdd = [](int number) { return number % 2 == 1; };
    EXPECT_THAT(Take(Where(list, isOdd), 5), ElementsAre(7, 9));
    EXPECT_THAT(Take(list, -1), ElementsAre());
    // The predicate's true counts as 1, so the sum is the number of odd items.
    EXPECT_EQ(SumBy(list, isOdd), 2);
    EXPECT_EQ(IndexOf(list, 5), -1);
    EXPECT_FALSE(ContainsAll(list, std::vector{9, 5}));
    EXPECT_EQ(GetValueOrDefault(std::map<int, int>{{1, 2}}, 3), 0);
    EXPECT_THROW(Swap(list, 0, 4), std::out_of_range);

    EXPECT_FALSE(RemoveFirst(list, 5));
    // The argument refers to an element inside the list that is being changed. Its value 4 also
    // stands at index 0, and that first one goes, leaving 7, 4, 9.
    EXPECT_TRUE(RemoveFirst(list, list[2]));
    EXPECT_TRUE(RemoveFirst(list, isOdd));
    EXPECT_THAT(list, ElementsAre(4, 9));
    EXPECT_EQ(FirstOrDefault(Take(list, 1), isOdd), 0);
}

TEST(ListExtensions, EveryOrderOfAShuffleIsEquallyLikely) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 60'000; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Six orders share 60,000 shuffles, about 10,000 each with a standard deviation near 91.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 10'000, 400);
}

TEST(ListExtensions, NothingIsDrawnWhenThereIsNoChoice) {
    Entropy::Seed(3);
    // Noting the first draw after the seed lets the end of the test prove that neither the
    // single-item shuffle nor the empty sample moved the generator on.
    const auto firstDraw = Entropy::Next();
    Entropy::Seed(3);
    std::vector single{1};
    Shuffle(single);
    EXPECT_EQ(Sample(std::vector<int>{}), 0);
    EXPECT_EQ(Entropy::Next(), firstDraw);
}

TEST(ListExtensions, RotatesToTheLeft) {
    std::vector list{1, 2, 3, 4};
    // Five steps in a list of four are one step left; a negative count turns right.
    Rotate(list, 5);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
    Rotate(list, -2);
    EXPECT_THAT(list, ElementsAre(4, 1, 2, 3));
}

}  // namespace
}  // namespace torvek
