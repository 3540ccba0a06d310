/*
 * Turns an index in the catalogue into an unlocked id, and pays experience points once a whole
 * category is unlocked. The unlocked list is loaded from the career's slot on first use and kept
 * in memory, while the points are read from the store each time. Init has to run before an unlock,
 * because the index is checked against the catalogue.
 */
#include "engine/franchise/achievements/AchievementsEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

constexpr bool IN_SLOT = true;
constexpr int STARTING_XP = 1;

IDataSaver& Saver() {
    return DataContainer::Instance().GetDataSaver();
}

}  // namespace

AchievementsEngine& AchievementsEngine::GetInstance() {
    return ProcessWide<AchievementsEngine>();
}

void AchievementsEngine::Init(torvek::Achievements achievements) {
    Achievements = std::move(achievements);
    RestartGame();
}

// Clears memory only; the next use of the list reads the slot again.
void AchievementsEngine::RestartGame() {
    listUnlockedAchievements.reset();
    ListAchievementsToUnlock.clear();
}

bool AchievementsEngine::HasUnlockedAchievement(std::string_view achievementId) {
    return ListExtensions::Contains(Unlocked(), achievementId);
}

bool AchievementsEngine::UnlockAchievement(int achievementIndex, bool save) {
    // at() throws on an index outside the catalogue, before anything has changed.
    const Achievement& achievement = Achievements.ListAchievements.at(achievementIndex);
    if (HasUnlockedAchievement(achievement.Id)) return false;

    // Has to come before PayIfComplete, which counts this entry among the unlocked ones.
    Unlocked().push_back(achievement.Id);
    PayIfComplete(achievement.Category);
    ListAchievementsToUnlock.push_back(achievement.Id);
    if (save) SaveAchievements();
    return true;
}

// One locked entry ends the method unpaid. With two entries worth 10 and 15, the first unlock pays
// nothing and the second pays 25.
void AchievementsEngine::PayIfComplete(Achievement::AchievementCategory category) {
    float xp = 0;
    for (const Achievement& achievement : Achievements.ListAchievements) {
        if (achievement.Category != category) continue;
        if (!HasUnlockedAchievement(achievement.Id)) return;
        xp += achievement.Xp;
    }
    AddPlayerXp(ToInt(xp));
}

void AchievementsEngine::SaveAchievements() {
    Saver().Save(PREFS_UNLOCKED_ACHIEVEMENTS, Unlocked(), IN_SLOT);
}

int AchievementsEngine::GetPlayerXp() const {
    // Missing, zero or negative stored values all read as 1, so a first payment of 25 stores 26.
    return std::max(STARTING_XP, Saver().Load<int>(PREFS_XP, IN_SLOT).value_or(STARTING_XP));
}

void AchievementsEngine::AddPlayerXp(int xp) {
    Saver().Save(PREFS_XP, AddSaturated(GetPlayerXp(), xp), IN_SLOT);
}

std::vector<std::string>& AchievementsEngine::Unlocked() {
    using Ids = std::vector<std::string>;
    if (!listUnlockedAchievements) {
        listUnlockedAchievements = Saver().Load<Ids>(PREFS_UNLOCKED_ACHIEVEMENTS, IN_SLOT).value_or(Ids());
    }
    return *listUnlockedAchievements;
}

}  // namespace torvek
