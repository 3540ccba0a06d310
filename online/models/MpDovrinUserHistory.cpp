/*
 * Copies a played user's tag and team look into a record of plain strings, which is serialized
 * under the keys below.
 */
#include "online/models/MpDovrinUserHistory.h"

#include "online/models/DovrinUser.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType MpDovrinUserHistory::RECORD_TYPE =
    serial::RecordType::Of<MpDovrinUserHistory>("TorvekEngine20.Models.MpDovrinUserHistory");

// The tag comes from the caller and not from the user's own gamerTag. All five fields are
// overwritten, so a record can be refilled.
void MpDovrinUserHistory::CopyFromDovrinUser(const DovrinUser& user, const std::string& gamerTag) {
    GamerTag = gamerTag;
    TeamCity = user.TeamCity;
    TeamName = user.TeamName;
    TeamLogo = user.TeamLogo;
    TeamColor = user.TeamColor;
}

void MpDovrinUserHistory::Fields(serial::Visitor& field) {
    field("GamerTag", GamerTag);
    field("TeamCity", TeamCity);
    field("TeamName", TeamName);
    field("TeamLogo", TeamLogo);
    field("TeamColor", TeamColor);
}

}  // namespace torvek
