#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/franchise/goals/PlayerGoalData.h"
#include "engine/franchise/goals/PlayerGoalMetadata.h"

namespace torvek {

// The coach's favourite player has one statistical goal at a time, and reaching it lets the coach buy the next level.
// The engine knows no statistics: a sport hands in its templates and reports the progress. Every change is saved.
class PlayerGoalsEngine {
public:
    using MetadataList = std::vector<std::shared_ptr<const PlayerGoalMetadata>>;

    static constexpr char PREFS_PLAYER_GOALS[] = "PREFS_PLAYER_GOALS";

    static PlayerGoalsEngine& GetInstance();

    // `goalMetadatas` is the sport's asset, whose `ListGoalMetadatas` holds its own kind of template.
    template <class Asset>
    void InitMetadata(PlayerGoalGenericMetadatas genericMetadatas, const Asset& goalMetadatas) {
        generic = std::move(genericMetadatas);
        listGoalMetadatas.assign(goalMetadatas.ListGoalMetadatas.begin(), goalMetadatas.ListGoalMetadatas.end());
    }
    void RestartGame() { goalData.reset(); }

    bool HasFavoritePlayer(const PlayerList& players);
    std::string GetFavoritePlayerId() { return Data().FavoritePlayerId; }

    // A former favourite keeps the level and gets a fresh goal.
    void DesignateAsFavoritePlayer(const SportsPlayer& player);

    std::optional<PlayerGoal> GetPlayerGoal(const SportsPlayer& player);
    void IncrementGoalCounter(const SportsPlayer& player, int count);

    int GetPlayerCurrentLevel(const SportsPlayer& player);  // from 0
    int GetMaxLevel() const { return Generic().MaxLevel; }
    bool HasReachedMaxLevel(const SportsPlayer& player) { return GetPlayerCurrentLevel(player) >= GetMaxLevel(); }
    bool IsLevelUpAvailable(const SportsPlayer& player);
    int GetLevelUpPrice(const SportsPlayer& player);

    // Checks neither the goal nor the purse: screens go through TorvekEngine::LevelUpFavoritePlayer.
    void LevelUpPlayer(SportsTeam& coachTeam, const SportsPlayer& player);

    // Null when the template is no longer shipped.
    template <class T = PlayerGoalMetadata>
    const T* GetPlayerGoalMetadata(const PlayerGoal& goal) const {
        return dynamic_cast<const T*>(FindMetadata(goal.MetadataId));
    }
    const MetadataList& GetGoalMetadatas() const { return listGoalMetadatas; }

    std::shared_ptr<PlayerGoalData> ExportGoalData();
    void ImportGameSave(std::shared_ptr<PlayerGoalData> playerGoalData);

private:
    PlayerGoalData& Data() { return *ExportGoalData(); }
    void RequireInit() const;
    const PlayerGoalGenericMetadatas& Generic() const;
    const PlayerGoalMetadata* FindMetadata(const std::string& id) const;
    void GenerateGoalForPlayer(const SportsPlayer& player);
    void Save();

    std::optional<PlayerGoalGenericMetadatas> generic;
    MetadataList listGoalMetadatas;
    std::shared_ptr<PlayerGoalData> goalData;  // null until loaded
};

}  // namespace torvek
