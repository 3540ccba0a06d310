#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/basketball/match/BasketGameConfig.h"

namespace torvek {

class BasketballTeam;
class GlobalPlayerProfile;
class SagaProgression;

// One level of a saga map: a series against a fixed team, under rules of its own.
struct MpSagaMapLevel {
    static constexpr int BEST_OF_FIVE = 5;
    static constexpr int BEST_OF_SEVEN = 7;

    // A new team each call, read from the shipped file; null when the level has none.
    std::shared_ptr<BasketballTeam> GetTeam() const;
    std::string GetCompleteTeamName() const;  // "The Harbor City Otters"
    bool IsBossLevel() const { return BestofSeries > BEST_OF_FIVE; }
    bool IsBestOfSeven() const { return BestofSeries == BEST_OF_SEVEN; }

    void Fields(serial::Visitor& field);

    int Id = 0;  // its place in the map, from 0
    BasketGameConfig GameConfig;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamLogo;
    std::string TeamColor;  // "#rrggbb"
    int BestofSeries = BEST_OF_FIVE;
    std::string TeamJsonFile;  // a resource path; empty for none
    bool CanDropReward = false;
    float ProbabilityToDropReward = 0;  // in percent
    std::vector<std::string> ListItemsIdToDrop;
};

// A chain of levels; beating the last one unlocks the next map.
struct MpSagaMap {
    bool IsUnlocked(const GlobalPlayerProfile& globalPlayerProfile) const;
    bool IsLastLevel(const MpSagaMapLevel& level) const { return level.Id + 1 == static_cast<int>(ListLevels.size()); }
    // Null for an id that the map does not have.
    const MpSagaMapLevel* GetLevelById(int id) const;
    // The best stars of each level, by level id; shorter than the map until all its levels have been won.
    std::vector<int> GetLevelStars(const SagaProgression& progression) const;
    int GetStars(const SagaProgression& progression) const;
    int GetMaxStars() const;

    void Fields(serial::Visitor& field);

    int Id = 0;  // its place in the list, from 0
    std::string Name;
    std::string Description;
    std::string Logo;  // a resource path
    std::string MainColor;
    std::string BackgroundColor;
    int LevelReward = 100;  // saga tokens for a won series
    int BossReward = 600;   // instead, for the series that completes the map
    std::vector<MpSagaMapLevel> ListLevels;
};

// The saga maps that ship, in the order shown.
struct MpSagaMaps {
    static constexpr char FOLDER[] = "Data/Scriptables/MP/Saga";

    // Read on first use.
    static const MpSagaMaps& Instance();

    const MpSagaMap* GetMapById(int id) const;  // null when none
    // Reads every map file of the folder, ordered by id.
    void RefreshMaps();

    std::vector<MpSagaMap> ListMaps;
};

}  // namespace torvek
