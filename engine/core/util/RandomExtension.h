#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "platform/Entropy.h"

// Dice, ranges and ids, all drawn from the one seedable generator.
namespace torvek::RandomExtension {

// Both bounds are included. An upper bound just below the lower one gives the lower one; any lower still throws.
int NextIntOfAnyRange(int min, int max);
// Games roll thousands of dice, so the usual range is drawn right here.
inline int NextInt(int min, int max) {
    const std::int64_t count = std::int64_t{max} - min + 1;
    if (count <= 0 || count > std::numeric_limits<std::uint32_t>::max()) return NextIntOfAnyRange(min, max);
    return static_cast<int>(min + std::int64_t{Entropy::Below(static_cast<std::uint32_t>(count))});
}
inline int NextInt(int max) {
    return NextInt(0, max);
}

// The upper bound, 1 by default, is left out.
double NextDouble();
double NextDouble(float min, float max);
double NextDouble(double min, double max);
inline double Random() {
    return NextDouble();
}

inline bool GetRandomBool() {
    return NextInt(0, 1) == 0;
}

// Dice count from 1, so `RollD100() < chance` passes (chance - 1) % of the time.
inline int RollDie(int number) {
    return NextInt(1, number);
}
inline int RollD100() {
    return RollDie(100);
}
inline int RollD60() {
    return RollDie(60);
}
inline int RollD20() {
    return RollDie(20);
}

// The sum of `number` dice with `value` faces.
int RollDice(int number, int value);

// From 0 to 100, on a bell curve around 50.
int RollGaussianD100();

// A random UUID, in lower case.
std::string GenerateId();

// Seven hexadecimal digits, in upper case.
std::string GenerateGamertag();
inline std::string GenerateShortId() {
    return GenerateGamertag();
}

// An empty list gives the default value (0, null, empty) and draws nothing.
template <class List>
auto GetRandomElementOfList(const List& list) {
    using Item = std::iter_value_t<decltype(std::begin(list))>;
    if (std::empty(list)) return Item{};
    return Item(*std::next(std::begin(list), NextInt(static_cast<int>(std::size(list)) - 1)));
}

}  // namespace torvek::RandomExtension
