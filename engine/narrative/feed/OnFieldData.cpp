/*
 * Lists the text pools of the football commentary for the serializer, pairing each with the key it
 * has in the data.
 */
#include "engine/narrative/feed/OnFieldData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// The keys are tied to the data file, so a renamed member must keep its old key unless the file
// changes too. A new pool has to be listed here as well as declared, or it is never visited.
void OnFieldData::Fields(serial::Visitor& field) {
    field("listPassFailedMessages", listPassFailedMessages);
    field("listPassSuccessfulMessages", listPassSuccessfulMessages);
    field("listReceptionFailedMessages", listReceptionFailedMessages);
    field("listPassAndRushMessages", listPassAndRushMessages);
    field("listSackMessages", listSackMessages);
    field("listTurnChangeMessages", listTurnChangeMessages);
    field("listTurnoverMessages", listTurnoverMessages);
    field("listTouchdownMessages", listTouchdownMessages);
    field("listRushFailedMessages", listRushFailedMessages);
    field("listRunningPlaysMessages", listRunningPlaysMessages);
    // Drawn from instead of the pool above when the quarterback runs with the ball himself.
    field("listRunningQbPlaysMessages", listRunningQbPlaysMessages);
    field("listInterceptionMessages", listInterceptionMessages);
    field("listPuntMessages", listPuntMessages);
    field("listFieldGoalMessages", listFieldGoalMessages);
    // This pool and the next hold second halves, appended after a space to a text from
    // listFieldGoalMessages.
    field("listFieldGoalSuccessMessages", listFieldGoalSuccessMessages);
    field("listFieldGoalFailMessages", listFieldGoalFailMessages);
    field("listCounteredPlayMessages", listCounteredPlayMessages);
    field("listFumbleMessages", listFumbleMessages);
    // Holds the praise for players who stood out, not the outcome of a play.
    field("listSuccessMessages", listSuccessMessages);
    field("listTrainingPointsMessages", listTrainingPointsMessages);
}

}  // namespace torvek
