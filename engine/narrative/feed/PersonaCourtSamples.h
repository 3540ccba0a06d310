#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// One line of live commentary, and the action that it is said about.
struct PersonaCourtSample {
    enum class Trigger : std::int32_t { DUNK = 0, THREE = 1, STEALS = 2, BLOCKS = 3, AND_ONE = 4, HOT_STREAK = 5 };

    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Text;
    Trigger SampleTrigger = Trigger::DUNK;
};

SERIAL_ENUM(PersonaCourtSample::Trigger, "TorvekEngine20.Models.PersonaCourtSample+Trigger");

struct PersonaCourtSamples {
    static constexpr char RESOURCE[] = "Data/PersonaCourtSamples";

    void Fields(serial::Visitor& field);

    std::vector<PersonaCourtSample> ListSamples;
};

}  // namespace torvek
