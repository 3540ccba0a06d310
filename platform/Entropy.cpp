#include "platform/Entropy.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <utility>

#include <pcg_random.hpp>

#include "platform/CareerLoan.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"

namespace torvek::Entropy {

struct Source::Engine {
    pcg32 generator;
};

namespace {

// Its address names the thread that it belongs to.
thread_local const char thisThread = 0;

// The source installed on this thread, if any.
thread_local pcg32* sourceInUse = nullptr;

// What this thread found it may draw from, while `handovers` stays as it was then: the one load and test that every
// roll of a die makes, with the holder checked again only after the career's dice have changed hands.
//
// The rule is exact because the dice leave a thread only by that thread's own doing, its `Loan` or the end of its
// `Borrow`, and each counts a handover on that thread: so a thread sees what takes its dice away before its next
// draw. A handover on another thread may reach this one late; it only gives dice to a thread that looks them up
// afresh, with an acquiring load that makes the last holder's draws happen before its own.
struct Noted {
    pcg32* generator = nullptr;
    std::uint64_t since = 0;
};
thread_local Noted drawsFrom;

// Counts the changes of hands and the generators destroyed. A counter that only invalidates what threads noted, so it
// outlives ResetProcess.
std::atomic<std::uint64_t> handovers = 1;

// Holds the dice while a loan waits for its borrower.
const char onLoan = 0;

const void* MainThread() {
    static const void* const main = &thisThread;
    return main;
}
[[maybe_unused]] const void* const takenAtStart = MainThread();  // while the program starts, on the main thread

struct Career {
    ~Career() { handovers.fetch_add(1); }

    pcg32 generator{pcg_extras::seed_seq_from<std::random_device>()};
    std::atomic<const void*> holder = MainThread();
};

[[noreturn, gnu::cold, gnu::noinline]] void Refuse(const char* why) {
    throw std::logic_error(why);
}

// The career's generator, for the thread that holds it.
Career& HeldCareer() {
    Career& career = ProcessWide<Career>();
    if (career.holder.load(std::memory_order_acquire) != &thisThread) {
        Refuse("A thread that does not hold the career's dice drew from them");
    }
    return career;
}

[[gnu::noinline]] pcg32& LookUpGenerator() {
    const std::uint64_t since = handovers.load(std::memory_order_relaxed);
    pcg32& generator = sourceInUse ? *sourceInUse : HeldCareer().generator;
    drawsFrom = {&generator, since};
    return generator;
}

inline pcg32& GeneratorOfThisThread() {
    const Noted& noted = drawsFrom;
    if (noted.generator && noted.since == handovers.load(std::memory_order_relaxed)) [[likely]] {
        return *noted.generator;
    }
    return LookUpGenerator();
}

void ChangeHands() {
    handovers.fetch_add(1);
}

}  // namespace

void Seed(std::uint64_t seed) {
    HeldCareer().generator = pcg32(seed);
}

std::uint32_t Next() {
    return GeneratorOfThisThread()();
}

// Multiply and shift, drawing again in the rare biased case: no division on the usual path.
std::uint32_t Below(std::uint32_t bound) {
    pcg32& generator = GeneratorOfThisThread();
    for (;;) {
        const std::uint64_t product = std::uint64_t{generator()} * bound;
        const auto fraction = static_cast<std::uint32_t>(product);
        if (fraction >= bound || fraction >= -bound % bound) return static_cast<std::uint32_t>(product >> 32);
    }
}

Source::Source(std::uint64_t seed) : engine(std::make_unique<Engine>(Engine{pcg32(seed)})) {}

Source::~Source() = default;

Use::Use(Source& source) : previous(std::exchange(sourceInUse, &source.engine->generator)) {
    drawsFrom = {};
}

Use::~Use() {
    sourceInUse = static_cast<pcg32*>(previous);
    drawsFrom = {};
}

Loan::Loan() : lender(&thisThread) {
    const void* expected = &thisThread;
    if (!ProcessWide<Career>().holder.compare_exchange_strong(expected, &onLoan)) {
        Refuse(&thisThread == MainThread() ? "Another worker holds the career's dice"
                                           : "A thread that does not hold the career's dice lent them");
    }
    ChangeHands();
}

// Untaken, the dice go back to the lender, which may draw again once it sees them. Whatever awaits the career at home
// goes on then, as it does at the end of a borrow: a job dropped before it ran must not keep it waiting for ever.
Loan::~Loan() {
    if (isTaken) return;
    const void* expected = &onLoan;
    if (!ProcessWide<Career>().holder.compare_exchange_strong(expected, lender)) return;
    ChangeHands();
    if (lender == MainThread()) MainLoop::Post(detail::WakeCareerWaiters);
}

Borrow::Borrow(Loan& loan) : lender(loan.lender) {
    const void* expected = &onLoan;
    if (loan.isTaken || !ProcessWide<Career>().holder.compare_exchange_strong(expected, &thisThread)) {
        Refuse("A loan of the career's dice is taken once");
    }
    loan.isTaken = true;
    ChangeHands();
}

Borrow::~Borrow() {
    ProcessWide<Career>().holder.store(lender, std::memory_order_release);
    ChangeHands();
    if (lender == MainThread()) MainLoop::Post(detail::WakeCareerWaiters);
}

bool AreLent() {
    return ProcessWide<Career>().holder.load(std::memory_order_acquire) != MainThread();
}

}  // namespace torvek::Entropy
