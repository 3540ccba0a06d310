/*
 * Reads the platform clock as a double and formats the time left until a target.
 */
#include "engine/core/util/TimeUtils.h"

#include <chrono>
#include <cmath>

#include "engine/core/util/Numbers.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Clock.h"

namespace torvek::TimeUtils {

double GetCurrentTimestamp() {
    return static_cast<double>(Clock::Now().count());
}

std::optional<std::string> GetRemainingDuration(double target) {
    const double remaining = target - GetCurrentTimestamp();
    // NaN fails every comparison, so it needs a test of its own.
    if (std::isnan(remaining) || remaining <= 0) return std::nullopt;

    const int days = ToInt(remaining / MILLISECONDS_PER_DAY);
    const std::chrono::hh_mm_ss rest(Clock::Milliseconds(ToInt(std::fmod(remaining, MILLISECONDS_PER_DAY))));
    // The days are passed in both cases, which keeps the indexes the same; the shorter text just
    // leaves {0} unused.
    return StringExtensions::format(days > 0 ? "{0}:{1:00}:{2:00}:{3:00}" : "{1:00}:{2:00}:{3:00}", days,
                                    rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace torvek::TimeUtils
