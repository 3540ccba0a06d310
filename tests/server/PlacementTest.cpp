#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/Placement.h"

namespace torvek::test {
namespace {

using standin::Placement;
using Arrival = Placement::Arrival;
using Clock = Placement::Clock;
using namespace std::chrono_literals;

const Clock::time_point T0 = Clock::time_point(100s);
const std::optional<std::string> A = "10.0.0.1", B = "10.0.0.2", C = "10.0.0.3", PROXY = std::nullopt;

Placement Room(std::size_t open, std::size_t waiting, std::size_t fromAnAddress) {
    return Placement(Placement::Room{open, waiting, fromAnAddress});
}

// Two places, both taken by one address: of those that wait, the one whose address held none when it came goes
// first, though it came last; the others follow in the order that they came, and a proxy is never capped.
TEST(PlacementTest, APlaceGoesFirstToAnAddressThatHeldNoneThenInTheOrderOfComing) {
    Placement placement = Room(2, 10, 3);
    EXPECT_EQ(placement.Arrive(1, A, T0), Arrival::Placed);
    EXPECT_EQ(placement.Arrive(2, A, T0), Arrival::Placed);
    EXPECT_EQ(placement.Arrive(3, A, T0 + 1s), Arrival::Waits);
    EXPECT_EQ(placement.Arrive(4, A, T0 + 2s), Arrival::Refused) << "two open and one waiting: its cap";
    EXPECT_EQ(placement.Arrive(5, PROXY, T0 + 3s), Arrival::Waits);
    EXPECT_EQ(placement.Arrive(6, B, T0 + 4s), Arrival::Waits);
    EXPECT_TRUE(placement.IsPressed());

    std::vector<Placement::Id> order;
    for (const Placement::Id leaving : {1, 2, 5, 6}) order.push_back(placement.Leave(leaving).value_or(0));
    EXPECT_EQ(order, (std::vector<Placement::Id>{5, 6, 3, 0}));
    EXPECT_EQ(placement.OpenCount(), 1U);
    EXPECT_FALSE(placement.IsPressed());
    EXPECT_FALSE(placement.Leave(42)) << "none such is open";
}

// An address's share is given back whichever way its connections go: placed and ended, or taken out of the queue.
TEST(PlacementTest, AnAddressGetsItsShareBackOnceItsConnectionsAreGone) {
    Placement placement = Room(1, 10, 2);
    ASSERT_EQ(placement.Arrive(1, A, T0), Arrival::Placed);
    ASSERT_EQ(placement.Arrive(2, A, T0 + 1s), Arrival::Waits);
    ASSERT_EQ(placement.Arrive(3, A, T0 + 1s), Arrival::Refused);
    EXPECT_EQ(placement.TakeWaitingSince(T0 + 2s), std::vector<Placement::Id>{2});
    EXPECT_EQ(placement.Arrive(4, A, T0 + 3s), Arrival::Waits) << "the one taken out left its share";
    EXPECT_EQ(placement.Leave(1), std::optional<Placement::Id>(4));
    EXPECT_EQ(placement.Arrive(5, A, T0 + 4s), Arrival::Waits);
    EXPECT_EQ(placement.Arrive(6, A, T0 + 4s), Arrival::Refused);
    EXPECT_EQ(placement.TakeAllWaiting(), std::vector<Placement::Id>{5});
    EXPECT_EQ(placement.Leave(4), std::nullopt);
    for (const Placement::Id id : {7, 8}) EXPECT_NE(placement.Arrive(id, A, T0 + 5s), Arrival::Refused) << id;
}

// Those that waited too long are taken from both lines, the oldest first, and the rest keep their turn.
TEST(PlacementTest, ThoseThatWaitedTooLongAreTakenOutAndTheRestKeepTheirTurn) {
    Placement placement = Room(1, 3, 5);
    ASSERT_EQ(placement.Arrive(1, A, T0), Arrival::Placed);
    ASSERT_EQ(placement.Arrive(2, A, T0 + 1s), Arrival::Waits);  // behind those of addresses with no place
    ASSERT_EQ(placement.Arrive(3, B, T0 + 2s), Arrival::Waits);
    EXPECT_FALSE(placement.IsFull());
    ASSERT_EQ(placement.Arrive(4, C, T0 + 3s), Arrival::Waits);
    EXPECT_TRUE(placement.IsFull()) << "as many wait as may";
    EXPECT_EQ(placement.LongestWaiting(), T0 + 1s);

    placement.Asked(3);
    EXPECT_EQ(placement.TakeWaitingSince(T0 + 2500ms), (std::vector<Placement::Id>{3, 2}));
    EXPECT_FALSE(placement.IsFull());
    EXPECT_EQ(placement.LongestWaiting(), T0 + 3s);
    EXPECT_EQ(placement.StillToAsk(), 0U) << "one asked for the one left is enough";
    EXPECT_EQ(placement.Leave(1), std::optional<Placement::Id>(4));
    EXPECT_EQ(placement.LongestWaiting(), std::nullopt);
}

// One more open connection is asked to make room for each that waits beyond those asked; a place given back, or a
// connection that declines, counts against them.
TEST(PlacementTest, OneIsAskedToMakeRoomForEachThatWaits) {
    Placement placement = Room(2, 10, 10);
    for (const Placement::Id id : {1, 2, 3, 4, 5}) placement.Arrive(id, A, T0);
    EXPECT_EQ(placement.StillToAsk(), 3U);
    placement.Asked(2);
    EXPECT_EQ(placement.StillToAsk(), 1U);
    placement.Declined();
    EXPECT_EQ(placement.StillToAsk(), 2U) << "a busy one made no room";
    placement.Asked(2);
    EXPECT_EQ(placement.Leave(1), std::optional<Placement::Id>(3));
    EXPECT_EQ(placement.StillToAsk(), 0U) << "three asked, one gone, two wait";
    EXPECT_EQ(placement.Leave(2), std::optional<Placement::Id>(4));
    EXPECT_EQ(placement.Leave(3), std::optional<Placement::Id>(5));
    placement.Arrive(6, A, T0);
    EXPECT_EQ(placement.StillToAsk(), 1U) << "no ask is left over once none waits";
}

// Those still to finish a first request make room before kept-alive ones, the longest quiet first; none that has
// just been heard from does, and the first of those is told to be ready when it will be.
TEST(PlacementTest, TheQuietestThatHaveNotBeenHeardFromLatelyMakeRoom) {
    const Clock::time_point now = T0 + 10s;
    const auto at = [](Clock::time_point when) { return when.time_since_epoch().count(); };
    using Quiet = Placement::Quiet<int>;
    const std::vector<Quiet> all = {
        {true, at(now - 5s), 1},      // kept alive, quiet for long
        {false, at(now - 300ms), 2},  // a first request, quiet long enough
        {false, at(now - 100ms), 3},  // a first request, just begun: ready in 150 ms
        {true, at(now - 500ms), 4},   // kept alive, heard from half a second ago: ready in 500 ms
        {false, at(now - 2s), 5},     // a first request, the quietest
        {true, at(now - 3s), 6},      // kept alive
    };
    struct Case {
        std::size_t count;
        std::vector<int> chosen;
    };
    for (const Case& each : std::vector<Case>{{1, {5}}, {3, {5, 2, 1}}, {10, {5, 2, 1, 6}}}) {
        std::vector<Quiet> quiet = all;
        const auto soonest = Placement::Quietest(quiet, each.count, now);
        std::vector<int> chosen;
        for (const Quiet& one : quiet) chosen.push_back(one.who);
        EXPECT_EQ(chosen, each.chosen) << each.count;
        EXPECT_EQ(soonest, now + 150ms) << each.count;
    }
    std::vector<Quiet> none = {{true, at(now), 7}};
    EXPECT_EQ(Placement::Quietest(none, 1, now), now + 1s);
    EXPECT_TRUE(none.empty());
}

// The quiet that a look kept beyond those that it asked at once go to those that come after it, the quietest first:
// one that has been heard from, or is gone, is passed over, and a kept-alive one is given only until one still to send
// its first request may have grown quiet enough to go before it. Those still to send theirs are given at any time.
TEST(PlacementTest, TheQuietThatALookKeptMakeRoomInTurnForThoseThatComeAfterIt) {
    const Clock::time_point now = T0 + 10s;
    const auto at = [](Clock::time_point when) { return when.time_since_epoch().count(); };
    using Quiet = Placement::Quiet<int>;
    std::vector<Quiet> quiet = {
        {true, at(now - 3s), 5}, {false, at(now - 1s), 2},    {false, at(now - 2s), 1},
        {true, at(now - 5s), 4}, {false, at(now - 500ms), 3}, {false, at(now - 100ms), 6},  // 6: ready in 150 ms
    };
    const auto soonest = Placement::Quietest(quiet, 10, now);
    ASSERT_EQ(soonest, now + 150ms);
    std::set<int> heardFrom = {3};
    const auto isAsFound = [&](const Quiet& one) { return !heardFrom.contains(one.who); };

    Placement::Spare<int> spare;
    spare.Keep(quiet, 1, *soonest);  // the quietest was asked by the look itself
    EXPECT_EQ(spare.Size(), 4U);
    EXPECT_EQ(spare.Next(now, isAsFound), 2);
    EXPECT_EQ(spare.Next(now + 100ms, isAsFound), 4) << "3 has been heard from";
    EXPECT_EQ(spare.Next(now + 150ms, isAsFound), std::nullopt) << "6 may now go before 5: a look is wanted";
    EXPECT_EQ(spare.Size(), 0U);

    heardFrom.clear();
    spare.Keep(quiet, 0, now);
    std::vector<int> given;
    while (const auto next = spare.Next(now + 1s, isAsFound)) given.push_back(*next);
    EXPECT_EQ(given, (std::vector<int>{1, 2, 3})) << "those still to send their first request, at any time";
    spare.Keep(quiet, 9, now + 1s);
    EXPECT_EQ(spare.Next(now, isAsFound), std::nullopt) << "a look that asked all it found keeps none";
}

// Whatever the file limit and however many lanes, the open, the waiting, the refused that linger and the listener's
// own files leave half of what is kept for the database; with files to spare, the settings alone decide.
TEST(PlacementTest, TheRoomFitsWithinTheFileLimitOnAnyNumberOfLanes) {
    struct Case {
        std::size_t files, lanes, open;
    };
    const std::vector<Case> cases = {
        {1'048'576, 2, 10'000}, {1'048'576, 128, 10'000}, {20'000, 64, 10'000}, {10'000, 2, 9'862},
        {10'000, 48, 9'724},    {1024, 48, 748},          {1024, 128, 512},     {256, 64, 128},
    };
    for (const Case& each : cases) {
        const Placement::Room room = Placement::Within(each.files, 10'000, 32, each.lanes);
        EXPECT_EQ(room.open, each.open) << each.files << " files, " << each.lanes << " lanes";
        EXPECT_GE(room.waiting, 1U);
        if (each.files >= 2 * (Placement::FILES_KEPT + Placement::OwnFiles(each.lanes) + Placement::MOST_REFUSING)) {
            EXPECT_LE(room.open + room.waiting + Placement::OwnFiles(each.lanes) + Placement::MOST_REFUSING,
                      each.files - Placement::FILES_KEPT / 2)
                << each.files << " files, " << each.lanes << " lanes";
        }
    }
    EXPECT_EQ(Placement::Within(SIZE_MAX, 10'000, 32, 4).waiting, Placement::MOST_WAITING);
}

}  // namespace
}  // namespace torvek::test
