#pragma once

#include <cstdint>
#include <memory>

// The random generators, which also make the ids. Not for secrets.
//
// The career's generator replays a career exactly from a seed. It takes no lock: it belongs to one thread at a time,
// the main thread, which lends it to a worker whose result it awaits (`Loan`, `Borrow`), drawing nothing meanwhile. A
// draw from it on a thread that does not hold it throws, rather than racing the career.
//
// Work beside the career, such as the stand-in server serving other devices, draws from a `Source` of its own, which
// a `Use` installs for its thread: then it neither races the career nor moves its dice. A source takes no lock either;
// its owner lets one thread at a time use it.
namespace torvek::Entropy {

// Of the career's generator. Without a seed, every run differs.
void Seed(std::uint64_t seed);

// From this thread's generator: the source in use, or else the career's.
std::uint32_t Next();

// Uniform in 0 .. bound - 1, for a bound above 0.
std::uint32_t Below(std::uint32_t bound);

// A generator apart from the career's.
class Source {
public:
    explicit Source(std::uint64_t seed);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

private:
    friend class Use;
    struct Engine;
    std::unique_ptr<Engine> engine;
};

// Makes this thread draw from `source` for the scope's lifetime, then from what it drew from before.
class Use {
public:
    explicit Use(Source& source);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    void* previous;
};

// Lends the career's generator, from the thread that holds it, to the one worker that takes the loan with `Borrow`:
// from here on a draw on the lending thread throws, until the borrower's scope ends or the loan is dropped untaken.
// Only the thread that holds the dice ever gives them away, so no draw slips in while they change hands. Throws on a
// thread that does not hold them, or while they are lent already.
class Loan {
public:
    Loan();
    ~Loan();
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

private:
    friend class Borrow;
    const void* lender;
    bool isTaken = false;
};

// Takes the loan on this thread, the worker whose result the lender is awaiting, for the scope's lifetime; then the
// dice go back to the lender. Throws when the loan is taken already.
class Borrow {
public:
    explicit Borrow(Loan& loan);
    ~Borrow();
    Borrow(const Borrow&) = delete;
    Borrow& operator=(const Borrow&) = delete;

private:
    const void* lender;
};

// On the main thread: whether it has lent the career's dice, and so the career, to a worker.
bool AreLent();

}  // namespace torvek::Entropy
