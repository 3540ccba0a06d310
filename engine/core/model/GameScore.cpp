/*
 * Lists the three ids that games of all sports share; scores and winners come from the subclass.
 */
#include "engine/core/model/GameScore.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType GameScore::RECORD_TYPE = serial::RecordType::Of<GameScore>("TorvekEngine20.Models.GameScore");

void GameScore::Fields(serial::Visitor& field) {
    field("id", id);
    field("homeTeamId", homeTeamId);
    field("visitorTeamId", visitorTeamId);
}

}  // namespace torvek
