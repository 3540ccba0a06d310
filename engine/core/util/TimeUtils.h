#pragma once

#include <optional>
#include <string>

// Time stamps are milliseconds since 1970-01-01 UTC, held as doubles.
namespace torvek::TimeUtils {

inline constexpr double MILLISECONDS_PER_DAY = 86'400'000;

double GetCurrentTimestamp();

// A countdown, "00:00:59" or with days "1:01:00:00"; nothing once the target is reached.
std::optional<std::string> GetRemainingDuration(double target);

}  // namespace torvek::TimeUtils
