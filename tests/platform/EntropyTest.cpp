/*
 * Checks who may draw from the career's dice and that nobody else's draws move them. Reseeding
 * with the same number replays the sequence, which lets the tests compare a later draw with one
 * noted earlier. Loans pass from the main thread to a worker through a Borrow, and promises hold
 * the worker at a known point where timing matters.
 */
#include <future>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Entropy.h"

namespace torvek {
namespace {

// Notes two draws of seed 42, replays the first, draws from other sources, and expects the second
// note next. A nested Use must hand back to the outer source, not to the career.
TEST(Entropy, ASourceInUseLeavesTheCareersDiceAsTheyWere) {
    Entropy::Seed(42);
    const std::uint32_t first = Entropy::Next();
    const std::uint32_t second = Entropy::Next();

    Entropy::Seed(42);
    EXPECT_EQ(Entropy::Next(), first);
    std::uint32_t sourceDraw = 0;
    {
        Entropy::Source source(7);
        const Entropy::Use use(source);
        sourceDraw = Entropy::Next();
        {
            Entropy::Source again(7);
            const Entropy::Use inner(again);
            EXPECT_EQ(Entropy::Next(), sourceDraw) << "a source starts from its own seed";
        }
        EXPECT_NE(Entropy::Next(), sourceDraw) << "the outer source is in use again, and goes on";
    }
    EXPECT_EQ(Entropy::Next(), second) << "the draws from the source are not the career's";
}

template <class Work>
auto OnAnotherThread(Work work) {
    // The async policy forces a new thread; a deferred call would run on the caller's thread
    // inside get. An exception thrown by the work is rethrown by get, so the caller can expect it.
    auto result = std::async(std::launch::async, work);
    return result.get();
}

TEST(Entropy, OnlyTheThreadThatHoldsTheCareersDiceDrawsFromThem) {
    Entropy::Seed(5);
    const std::uint32_t careerDraw = Entropy::Next();
    Entropy::Seed(5);

    EXPECT_THROW(OnAnotherThread([] { return Entropy::Next(); }), std::logic_error);
    EXPECT_THROW(OnAnotherThread([] { return Entropy::Below(6); }), std::logic_error);
    EXPECT_THROW(OnAnotherThread([] { const Entropy::Loan loan; }), std::logic_error) << "nor lends them";
    EXPECT_NO_THROW(OnAnotherThread([] {
        Entropy::Source source(1);
        const Entropy::Use use(source);
        return Entropy::Below(6);
    })) << "a thread with a source of its own";

    {
        Entropy::Loan loan;
        EXPECT_TRUE(Entropy::AreLent());
        EXPECT_THROW(Entropy::Next(), std::logic_error) << "from the loan on, before any worker has taken it";
        EXPECT_THROW(const Entropy::Loan again, std::logic_error);
        // The refused draws must not have moved the dice: the worker still gets the first draw of
        // seed 5.
        EXPECT_EQ(OnAnotherThread([&loan] {
                      const Entropy::Borrow dice(loan);
                      return Entropy::Next();
                  }),
                  careerDraw)
            << "a worker that borrowed them draws what the main thread would have";
        // The end of the Borrow gives the dice back, although the loan object lives on; it cannot
        // be borrowed a second time.
        EXPECT_FALSE(Entropy::AreLent());
        EXPECT_THROW(OnAnotherThread([&loan] { const Entropy::Borrow twice(loan); }), std::logic_error);
        EXPECT_NO_THROW(Entropy::Next()) << "they are back on the main thread";
    }

    // While a worker holds them, neither the main thread nor another worker may draw; a loan dropped untaken gives
    // them back.
    Entropy::Seed(5);
    {
        const Entropy::Loan untaken;
        EXPECT_THROW(Entropy::Next(), std::logic_error);
    }
    EXPECT_EQ(Entropy::Next(), careerDraw);
    std::promise<void> borrowed, checked;
    Entropy::Loan loan;
    std::thread worker([&] {
        const Entropy::Borrow dice(loan);
        borrowed.set_value();
        checked.get_future().wait();
    });
    // Makes sure that the worker has borrowed the dice, so the next two checks run during the
    // borrow and not merely during the loan.
    borrowed.get_future().wait();
    EXPECT_THROW(Entropy::Next(), std::logic_error);
    EXPECT_THROW(OnAnotherThread([] { return Entropy::Next(); }), std::logic_error);
    // Must come before the join, which would otherwise wait forever for a worker that waits for
    // this promise.
    checked.set_value();
    worker.join();
    EXPECT_NO_THROW(Entropy::Next());
}

}  // namespace
}  // namespace torvek
