/*
 * Runs coroutines against a clock that the tests move by hand and checks where they resume, in
 * which order, where their failures go and when they stop. Shared counters and vectors record the
 * progress, and the use count of a shared pointer shows whether coroutine frames were freed. Tasks
 * that are dropped at once go on running, which several tests rely on.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Task.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

Task<bool> VisitAWorker() {
    const auto mainThread = std::this_thread::get_id();
    auto work = RunOnWorker([] { return std::this_thread::get_id(); });
    const auto workerThread = co_await work;
    const bool isBackHome = std::this_thread::get_id() == mainThread;
    co_return isBackHome&& workerThread != mainThread;
}

Task<> FailOnAWorker() {
    auto work = RunOnWorker([] { throw std::runtime_error("broken"); });
    co_await work;
}

Task<> NoteAfter(Clock::Milliseconds span, std::vector<int>* notes) {
    co_await Delay(span);
    notes->push_back(static_cast<int>(span.count()));
}

// Its coroutines stop when the screen is destroyed, including the handlers that return void and so
// leave the caller no task to hold.
class Screen : public TaskOwner {
public:
    Task<> Tick(std::shared_ptr<int> ticks) {
        for (;;) {
            // Counts before the first delay: after 250 ms the ticks at 0, 100 and 200 ms make 3.
            ++*ticks;
            co_await Delay(100ms);
        }
    }

    void OnTap(std::shared_ptr<int> ticks) {
        co_await Delay(300ms);
        *ticks += 100;
    }

    // A handler that also starts a countdown that runs for as long as the screen.
    void OnTapThatCounts(std::shared_ptr<int> ticks) {
        CountForever(ticks);
        co_await Delay(300ms);
    }

    void CountForever(std::shared_ptr<int> ticks) {
        for (;;) {
            co_await Delay(100ms);
            ++*ticks;
        }
    }
};

// Keeps its own copy of the pointer in its frame; a value of -1 would show that it was resumed.
Task<> Follow(Task<> task, std::shared_ptr<int> held) {
    co_await task;
    *held = -1;
}

TEST(Task, WorksOnAWorkerAndResumesOnTheMainThread) {
    EXPECT_TRUE(VisitAWorker().Wait());
}

TEST(Task, AFailureReachesTheWaiterOrElseTheLog) {
    EXPECT_THROW(FailOnAWorker().Wait(), std::runtime_error);
    MainLoop::Settle();
    EXPECT_THAT(test::TakeLoggedErrors(), ElementsAre());

    // Nobody awaits this task, so its failure has to turn up in the log.
    FailOnAWorker();
    MainLoop::Settle();
    EXPECT_THAT(test::TakeLoggedErrors(), ElementsAre("broken"));
}

TEST(Task, DelaysEndInOrderAsTheClockMoves) {
    std::vector<int> notes;
    for (const auto span : {300ms, 100ms, 200ms}) NoteAfter(span, &notes);

    // One millisecond short of the longest delay: the first two notes are there and the third is
    // not.
    MainLoop::Advance(299ms);
    EXPECT_THAT(notes, ElementsAre(100, 200));
    MainLoop::Advance(1ms);
    EXPECT_THAT(notes, ElementsAre(100, 200, 300));
}

TEST(Task, StopsWithItsOwnerAndFreesItsWaiters) {
    const auto ticks = std::make_shared<int>(0);
    auto screen = std::make_unique<Screen>();
    Follow(screen->Tick(ticks), ticks);
    screen->OnTap(ticks);
    MainLoop::Advance(250ms);
    EXPECT_EQ(*ticks, 3);

    screen.reset();
    MainLoop::Advance(1s);
    // Without the stop, ticks would have gone on and OnTap would have added 100 at 300 ms.
    EXPECT_EQ(*ticks, 3);
    // Only the test's own pointer is left, so the frames of Tick, OnTap and Follow are gone,
    // though Follow does not belong to the screen.
    EXPECT_EQ(ticks.use_count(), 1);
}

// The handler that begins in a scope holds its token as long as it runs, and only that one: neither what it starts in
// turn, nor a coroutine of another owner.
TEST(Task, AScopeTellsWhileTheHandlerThatItBeganRuns) {
    const auto ticks = std::make_shared<int>(0);
    Screen screen;
    Screen other;
    auto token = std::make_shared<char>();
    const std::weak_ptr<const void> work = token;
    {
        // The token is moved in, so once the scope closes only a running handler can keep it
        // alive.
        const HandlerScope scope(std::move(token), {&screen});
        other.OnTap(ticks);
        screen.OnTapThatCounts(ticks);
        screen.OnTap(ticks);
    }
    EXPECT_FALSE(work.expired());
    MainLoop::Advance(250ms);
    EXPECT_FALSE(work.expired());
    // At 350 ms the handlers' 300 ms delays are over, while CountForever still loops.
    MainLoop::Advance(100ms);
    EXPECT_TRUE(work.expired()) << "the countdown runs on, but the handler is over";

    const HandlerScope none(std::make_shared<char>(), {&other});
    EXPECT_EQ(HandlerScope::TokenFor(screen), nullptr);
}

TEST(Task, WaitingForWhatCannotHappenThrowsInsteadOfHanging) {
    // No result is ever set and nothing is queued that could set one.
    const TaskSource<int> source;
    EXPECT_THROW(source.GetTask().Wait(), std::logic_error);
}

}  // namespace
}  // namespace torvek
