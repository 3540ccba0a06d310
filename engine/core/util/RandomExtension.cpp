/*
 * Shapes draws from Entropy into ranges, fractions, dice sums, a bell curve and ids. The generator
 * is shared, so adding, dropping or reordering a draw changes what a given seed yields afterwards.
 */
#include "engine/core/util/RandomExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/Entropy.h"

namespace torvek::RandomExtension {
namespace {

constexpr const char* LOWER_HEX = "0123456789abcdef";
constexpr const char* UPPER_HEX = "0123456789ABCDEF";

// Writes the lowest `count` hexadecimal digits of `bits`.
void WriteHex(char* out, int count, std::uint32_t bits, const char* digits = LOWER_HEX) {
    // The lowest digit comes first, so 0x1A2 is written "2a1"; for random bits the order makes no
    // difference.
    for (int i = 0; i < count; ++i, bits >>= 4) out[i] = digits[bits & 0xF];
}

[[noreturn, gnu::cold, gnu::noinline]] void ThrowBadRange(int min, int max) {
    throw std::out_of_range("No number lies between " + std::to_string(min) + " and " + std::to_string(max));
}

}  // namespace

int NextIntOfAnyRange(int min, int max) {
    const std::int64_t count = std::int64_t{max} - min + 1;
    if (count < 0) ThrowBadRange(min, max);
    if (count == 0) return min;

    // The full range of an int holds 2^32 numbers, one more than a 32-bit count can express, so a
    // raw draw serves as the offset.
    const bool coversEveryInt = count > std::numeric_limits<std::uint32_t>::max();
    const std::int64_t offset = coversEveryInt ? Entropy::Next() : Entropy::Below(static_cast<std::uint32_t>(count));
    return static_cast<int>(min + offset);
}

double NextDouble() {
    return Entropy::Next() * 0x1p-32;
}

double NextDouble(float min, float max) {
    return NextDouble() * (max - min) + min;
}

double NextDouble(double min, double max) {
    return (max - min) * NextDouble() + min;
}

int RollDice(int number, int value) {
    int sum = 0;
    for (int i = 0; i < number; ++i) sum += RollDie(value);
    return sum;
}

// The Box-Muller transform.
int RollGaussianD100() {
    constexpr double CENTRE = 50;
    constexpr double SPREAD = 16.66;

    // Separate statements fix the order of the two draws, which a single expression would leave
    // open.
    const double u1 = NextDouble();
    const double u2 = NextDouble();
    // NextDouble can give 0 but not 1, so 1 - u1 stays above 0 and the logarithm finite.
    const double normal = std::sqrt(-2 * std::log(1 - u1)) * std::sin(2 * std::numbers::pi * (1 - u2));
    return static_cast<int>(std::clamp(CENTRE + SPREAD * normal, 0.0, 100.0));
}

std::string GenerateId() {
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    WriteHex(&id[0], 8, Entropy::Next());

    // One draw fills two groups and the variant from separate bits: 0 to 15, 16 to 27, and the top
    // two.
    const std::uint32_t second = Entropy::Next();
    WriteHex(&id[9], 4, second);
    WriteHex(&id[15], 3, second >> 16);
    id[19] = "89ab"[second >> 30];  // the variant of a random UUID

    const std::uint32_t third = Entropy::Next();
    WriteHex(&id[20], 3, third);
    WriteHex(&id[24], 4, third >> 16);
    WriteHex(&id[28], 8, Entropy::Next());
    return id;
}

std::string GenerateGamertag() {
    constexpr int LENGTH = 7;
    std::string tag(LENGTH, '0');
    WriteHex(tag.data(), LENGTH, Entropy::Next(), UPPER_HEX);
    return tag;
}

}  // namespace torvek::RandomExtension
