#pragma once

#include "platform/serial/Record.h"

namespace torvek {

// The user's settings, which all careers share.
class GameSettings : public serial::Record {
public:
    static constexpr char PREFS_SETTINGS[] = "PREFS_SETTINGS";  // in the shared folder

    SERIAL_RECORD();

    bool HasEnabledDailyBonusNotifications = true;
    bool HasAcceptedTerms = false;
    bool HasEnabledSlowGames = false;
    bool HasEnabledLeaderboards = false;
    bool HasEnabledInjuries = false;
    bool IsItFirstSeason = true;           // until the new-player popup has been shown
    bool HasEnabledManualControl = false;  // substitutions by hand in the live game
};

}  // namespace torvek
