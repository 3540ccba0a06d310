#pragma once

#include <vector>

#include "engine/narrative/feed/PersonaSample.h"

namespace torvek {

// "Data/field_persona": the football commentator's lines, which end without a full stop.
struct OnFieldData {
    using Samples = std::vector<PersonaSample>;

    void Fields(serial::Visitor& field);

    Samples listPassFailedMessages;
    Samples listPassSuccessfulMessages;
    Samples listReceptionFailedMessages;
    Samples listPassAndRushMessages;
    Samples listSackMessages;
    Samples listTurnChangeMessages;
    Samples listTurnoverMessages;
    Samples listTouchdownMessages;
    Samples listRushFailedMessages;
    Samples listRunningPlaysMessages;
    Samples listRunningQbPlaysMessages;
    Samples listInterceptionMessages;
    Samples listPuntMessages;
    Samples listFieldGoalMessages;  // the first half of a line, which one of the next two lists ends
    Samples listFieldGoalSuccessMessages;
    Samples listFieldGoalFailMessages;
    Samples listCounteredPlayMessages;
    Samples listFumbleMessages;
    Samples listSuccessMessages;
    Samples listTrainingPointsMessages;
};

}  // namespace torvek
