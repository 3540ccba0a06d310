/*
 * Maps the members of a server answer to their serialized keys; MpTournament runs the same Fields
 * first, so a key added here reaches tournaments too.
 */
#include "online/models/MpApiResponse.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType MpApiResponse::RECORD_TYPE =
    serial::RecordType::Of<MpApiResponse>("TorvekEngine20.Models.MpApiResponse");

void MpApiResponse::Fields(serial::Visitor& field) {
    field("error", error);
    field("errorType", errorType);
    field("success", success);
    field("message", message);
    field("Points", Points);
}

}  // namespace torvek
