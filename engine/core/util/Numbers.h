#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace torvek {

// Drops the fraction, toward zero. Unlike a cast it is defined for every value: NaN gives 0, and a value beyond the
// range of an int gives the nearest end of that range.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value > Limits::min()) return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

// For the counters and counts of a career (training points, tokens, energy, experience, seasons played): a sum beyond
// the type's range stays at the nearest end of it, so that a large grant on a full counter keeps what was there
// instead of wrapping around, and a count at the limit of an int stays there, which the opening check of a career
// takes for the damage that it is.
template <std::integral T>
constexpr T AddSaturated(T value, T added) {
    T sum{};
    if (!__builtin_add_overflow(value, added, &sum)) return sum;
    return added > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The nearest whole number; a half goes to the even one, so 0.5 gives 0 and 1.5 gives 2.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);  // the rounding mode is never changed from its default
}

// For averages and percentages, which are 0 while there is nothing to divide by.
constexpr double Ratio(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

}  // namespace torvek
