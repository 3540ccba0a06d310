#pragma once

#include <cstdint>

// The one random generator, which also makes the ids: a seed replays a career exactly. It takes no lock, because
// screens wait for the day's worker before they draw again. Not for secrets.
namespace torvek::Entropy {

// Without a seed, every run differs.
void Seed(std::uint64_t seed);

std::uint32_t Next();

// Uniform in 0 .. bound - 1, for a bound above 0.
std::uint32_t Below(std::uint32_t bound);

// Lends the generator out under another seed for its lifetime and then gives the career its dice back untouched, so
// that work beside a career (the stand-in server making its clubs) changes nothing of a seeded run. Only while
// nothing else draws.
class Lent {
public:
    explicit Lent(std::uint64_t seed);
    ~Lent();
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
};

}  // namespace torvek::Entropy
