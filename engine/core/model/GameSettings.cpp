/*
 * Lists the user's switches for serialization, each under its member's name.
 */
#include "engine/core/model/GameSettings.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// This registered name has a different prefix from the other records and does not follow the C++
// namespace, so keep it literally.
const serial::RecordType GameSettings::RECORD_TYPE =
    serial::RecordType::Of<GameSettings>("Assets.Scripts.Models.GameSettings");

void GameSettings::Fields(serial::Visitor& field) {
    field("HasEnabledDailyBonusNotifications", HasEnabledDailyBonusNotifications);
    field("HasAcceptedTerms", HasAcceptedTerms);
    field("HasEnabledSlowGames", HasEnabledSlowGames);
    field("HasEnabledLeaderboards", HasEnabledLeaderboards);
    field("HasEnabledInjuries", HasEnabledInjuries);
    field("IsItFirstSeason", IsItFirstSeason);
    field("HasEnabledManualControl", HasEnabledManualControl);
}

}  // namespace torvek
