/*
 * Holds a worker on a promise while the career is lent to it, queues coroutines that await the
 * career or the worker, then releases the promise and compares the order of their notes. The
 * second test ends a loan by destroying the job that owns it instead of running it. The coroutines
 * write through a raw Notes pointer, so the notes must outlive the tasks that use them.
 */
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/CareerLoan.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

Task<> NoteWhenHome(std::string note, Notes* notes) {
    co_await CareerAtHome();
    notes->push_back(note);
}

// Lends the career again as soon as it is home, as a reply that reads another user's team does.
Task<> LendAgainWhenHome(std::shared_future<void> released, Notes* notes) {
    co_await CareerAtHome();
    notes->push_back("lent again");
    auto again = RunWithCareer([released] { released.wait(); });
    co_await again;
}

Task<> NoteAfter(Task<> day, Notes* notes) {
    co_await day;
    notes->push_back("day awaited");
}

Task<> HoldUntil(std::shared_future<void> released) {
    // Passes on the task of RunWithCareer itself, so the dice are already lent when this plain
    // function returns.
    return RunWithCareer([released] {
        released.wait();
        Entropy::Next();  // the worker draws
    });
}

TEST(CareerLoan, WorkThatAwaitsTheCareerGoesOnWhenNoWorkerHoldsItAndBeforeWhatAwaitedTheWorker) {
    std::promise<void> endOfDay, endOfReading;
    const Task<> day = HoldUntil(endOfDay.get_future().share());
    EXPECT_THROW(Entropy::Next(), std::logic_error) << "lent before RunWithCareer returns";

    Notes notes;
    // Awaits the worker before the others await the career, yet its note comes third: those who
    // wait for the career go first.
    const Task<> after = NoteAfter(day, &notes);
    const Task<> first = NoteWhenHome("first reply", &notes);
    const Task<> reading = LendAgainWhenHome(endOfReading.get_future().share(), &notes);
    const Task<> last = NoteWhenHome("last reply", &notes);
    MainLoop::RunPending();
    EXPECT_TRUE(notes.empty());

    endOfDay.set_value();
    after.Wait();
    EXPECT_THAT(notes, ElementsAre("first reply", "lent again", "day awaited"));
    // The second loan began during the previous coroutine's turn, so this one must wait for that
    // loan to end as well.
    EXPECT_FALSE(last.IsDone()) << "another worker holds the career now";

    endOfReading.set_value();
    last.Wait();
    EXPECT_THAT(notes, ElementsAre("first reply", "lent again", "day awaited", "last reply"));
    reading.Wait();

    Notes atOnce;
    EXPECT_TRUE(NoteWhenHome("home", &atOnce).IsDone());
    EXPECT_NO_THROW(Entropy::Next());
}

// The job that took the loan is dropped before any worker ran it, as when the pool cannot take it.
TEST(CareerLoan, ALoanDroppedUntakenSendsHomeWhatAwaitsTheCareer) {
    MainLoop::Job discarded = [loan = std::make_shared<Entropy::Loan>()] { const Entropy::Borrow dice(*loan); };
    Notes notes;
    const Task<> reply = NoteWhenHome("reply", &notes);
    MainLoop::RunPending();
    EXPECT_FALSE(reply.IsDone());

    // Destroys the lambda and with it the last pointer to the loan. The dice can be drawn from
    // before the main loop runs again.
    discarded = nullptr;
    EXPECT_NO_THROW(Entropy::Next());
    MainLoop::RunPending();
    EXPECT_TRUE(reply.IsDone());
    EXPECT_THAT(notes, ElementsAre("reply"));
}

}  // namespace
}  // namespace torvek
