#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/franchise/achievements/Achievement.h"

namespace torvek {

// Which achievements the career has unlocked, and the experience points that completed categories have paid.
class AchievementsEngine {
public:
    static constexpr char PREFS_UNLOCKED_ACHIEVEMENTS[] = "PREFS_UNLOCKED_ACHIEVEMENTS";
    static constexpr char PREFS_XP[] = "PREFS_XP";

    static AchievementsEngine& GetInstance();

    void Init(torvek::Achievements achievements);
    void RestartGame();

    std::vector<std::string> GetListUnlockedAchievements() { return Unlocked(); }
    bool HasUnlockedAchievement(std::string_view achievementId);

    // True when this call unlocked it. `save` is about the list: points are always stored at once.
    bool UnlockAchievement(int achievementIndex, bool save);
    void SaveAchievements();

    int GetPlayerXp() const;  // a career starts at 1
    void AddPlayerXp(int xp);

    torvek::Achievements Achievements;
    std::vector<std::string> ListAchievementsToUnlock;  // the ids unlocked since Init

private:
    std::vector<std::string>& Unlocked();
    void PayIfComplete(Achievement::AchievementCategory category);

    std::optional<std::vector<std::string>> listUnlockedAchievements;
};

}  // namespace torvek
