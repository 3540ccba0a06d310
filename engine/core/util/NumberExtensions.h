#pragma once

#include <string>

#include "engine/core/util/StringExtensions.h"

// Fixed decimals for statistics. Despite their names, none of these multiplies by 100.
namespace torvek::NumberExtensions {

inline std::string ToIntPercentageString(double value) {
    return StringExtensions::ToText(value, "0");
}

inline std::string toSimplePercentageString(double value) {
    return StringExtensions::ToText(value, "0.0");
}

inline std::string ToDoublePercentageString(double value) {
    return StringExtensions::ToText(value, "0.00");
}

inline std::string toPercentageString(double value) {
    return StringExtensions::ToText(value, "0.000");
}

}  // namespace torvek::NumberExtensions
