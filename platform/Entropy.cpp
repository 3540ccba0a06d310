#include "platform/Entropy.h"

#include <random>
#include <vector>

#include <pcg_random.hpp>

#include "platform/ProcessWide.h"

namespace torvek::Entropy {
namespace {

struct Generator {
    pcg32 engine{pcg_extras::seed_seq_from<std::random_device>()};
    std::vector<pcg32> lentFrom;  // the states to give back, the latest last
};

}  // namespace

void Seed(std::uint64_t seed) {
    ProcessWide<Generator>().engine = pcg32(seed);
}

std::uint32_t Next() {
    return ProcessWide<Generator>().engine();
}

Lent::Lent(std::uint64_t seed) {
    Generator& generator = ProcessWide<Generator>();
    generator.lentFrom.push_back(generator.engine);
    generator.engine = pcg32(seed);
}

Lent::~Lent() {
    Generator& generator = ProcessWide<Generator>();
    generator.engine = generator.lentFrom.back();
    generator.lentFrom.pop_back();
}

// Multiply and shift, drawing again in the rare biased case: no division on the usual path.
std::uint32_t Below(std::uint32_t bound) {
    pcg32& engine = ProcessWide<Generator>().engine;
    for (;;) {
        const std::uint64_t product = std::uint64_t{engine()} * bound;
        const auto fraction = static_cast<std::uint32_t>(product);
        if (fraction >= bound || fraction >= -bound % bound) return static_cast<std::uint32_t>(product >> 32);
    }
}

}  // namespace torvek::Entropy
