#pragma once

#include <cstdint>
#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// What a scout abroad writes on a prospect once he has looked at him as closely as the coach asked.
class ScoutingReport final : public serial::Record {
public:
    enum class ScoutingReportAccuracy : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    SERIAL_RECORD();

    std::string ScoutId;
    std::string PlayerId;
    ScoutingReportAccuracy AccuracyLevel = ScoutingReportAccuracy::LOW;
    int Rating = 0;  // at most 80
    std::string ReportText;
};

SERIAL_ENUM(ScoutingReport::ScoutingReportAccuracy, "TorvekEngine20.Models.ScoutingReport+ScoutingReportAccuracy");

}  // namespace torvek
