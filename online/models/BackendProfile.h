#pragma once

#include <string>

#include "platform/SecureRandom.h"
#include "platform/serial/Record.h"

namespace torvek {

// Who this device is to the hosted back end. A new one is a new identity.
class BackendProfile : public serial::Record {
public:
    // Seven hexadecimal digits. Not from the seeded generator, or two devices with one seed would share them.
    static std::string GenerateGamertag();

    SERIAL_RECORD();

    std::string CustomId = SecureRandom::GenerateId();  // as good as a password: never log or show it
    std::string Gamertag = GenerateGamertag();
    bool ShouldPostToLeaderboards = false;  // stored, but the settings decide
};

}  // namespace torvek
