/*
 * Builds contracts, counts down their years and lists their fields for serialization.
 */
#include "engine/core/model/SportsContract.h"

#include <utility>

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType SportsContract::RECORD_TYPE =
    serial::RecordType::Of<SportsContract>("TorvekEngine20.Models.SportsContract");

// The countdown starts at the full duration. In the initializers, duration means the parameter, so
// remainingDuration does not depend on the order of the members. The international flag is not a
// parameter and stays false until it is set separately.
SportsContract::SportsContract(int duration, double money, bool isExtension, bool isMinorTeam, std::string teamId,
                               int fanFactor)
    : duration(duration),
      money(money),
      isExtension(isExtension),
      isMinorTeam(isMinorTeam),
      remainingDuration(duration),
      teamId(std::move(teamId)),
      fanFactor(fanFactor) {}

void SportsContract::addOneYear() {
    if (!isMinorTeam) --remainingDuration;
}

void SportsContract::Fields(serial::Visitor& field) {
    field("duration", duration);
    field("money", money);
    field("isExtension", isExtension);
    field("isMinorTeam", isMinorTeam);
    field("isInternational", isInternational);
    field("remainingDuration", remainingDuration);
    field("teamId", teamId);
    field("fanFactor", fanFactor);
}

}  // namespace torvek
