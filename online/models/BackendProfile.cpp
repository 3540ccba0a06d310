/*
 * Names the stored fields of the device's identity and makes its gamer tag.
 */
#include "online/models/BackendProfile.h"

#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BackendProfile::RECORD_TYPE =
    serial::RecordType::Of<BackendProfile>("TorvekEngine20.Models.BackendProfile");

// Draws an id of its own instead of cutting CustomId, so the visible tag reveals no part of that
// secret. An id starting "3fa9c07b" gives "3FA9C07".
std::string BackendProfile::GenerateGamertag() {
    constexpr int LENGTH = 7;
    return StringExtensions::ToUpper(SecureRandom::GenerateId().substr(0, LENGTH));
}

void BackendProfile::Fields(serial::Visitor& field) {
    field("CustomId", CustomId);
    field("Gamertag", Gamertag);
    field("ShouldPostToLeaderboards", ShouldPostToLeaderboards);
}

}  // namespace torvek
