#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// One entry of the catalogue.
struct Achievement {
    enum class AchievementCategory {
        BASICS = 0,
        ADVANCED = 1,
        DRAFT = 2,
        CHAMPIONSHIP = 3,
        GOAT = 4,
        SABERMETRICS = 5,
        BALLPARK = 6,
        BALLPARK_ADVANCED = 7,
        MP = 8,
        RANDOM_EVENTS = 9,
    };

    void Fields(serial::Visitor& field);

    std::string Icon;  // a name in the icon font
    std::string Id;
    std::string Name;
    std::string Description;
    AchievementCategory Category = AchievementCategory::BASICS;
    float Xp = 0;                // paid once the whole category is unlocked
    bool IsImplemented = false;  // a note for the asset's authors: whether anything unlocks it yet
};

// The data asset. An entry is unlocked by its position and saved by its id, so new ones go at the end.
struct Achievements {
    static constexpr char RESOURCE[] = "Data/achievements";

    const Achievement* GetAchievementById(std::string_view id) const;
    void Fields(serial::Visitor& field);

    std::vector<Achievement> ListAchievements;
};

}  // namespace torvek
