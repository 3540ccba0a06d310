#pragma once

#include <cstdint>
#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// A member of the scouting staff. A plain scout works abroad, one prospect at a time.
class Scout : public serial::Record {
public:
    enum class MinPlayerLevel : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;

    SERIAL_RECORD();

    std::string Id;
    int Gender = GENDER_FEMALE;
    std::string Name;
    std::string Nickname;
    std::string Bio;
    int Age = 0;
    int CurrentContinentId = -1;  // a draft scout works on none
    int OriginContinent = 0;
    std::string OriginCity;
    int UniversityId = 0;
    std::string ScoutedPlayerId;  // empty when idle
    int ScoutedPlayerDaysSpent = 0;
    int ScoutedPlayerBaseRating = 0;
    bool IsWaitingADecision = false;
    int DaysRemainingToScout = 0;
    int Level = 1;
    int ScoutedPlayers = 0;
    int DraftedPlayers = 0;
    bool IsFormerPlayer = false;
    MinPlayerLevel MinPlayerSkillLevel = MinPlayerLevel::LOW;
};

SERIAL_ENUM(Scout::MinPlayerLevel, "TorvekEngine20.Models.Scout+MinPlayerLevel");

}  // namespace torvek
