#pragma once

#include <string>
#include <vector>

#include "engine/baseball/prodigy/ProdigyEvents.h"

namespace torvek {

struct ProdigyCharacter;

// A tuning curve: straight lines through values spaced evenly from 0 to 1.
struct ProdigyCurve {
    double Evaluate(double at) const;
    void Fields(serial::Visitor& field);

    std::vector<double> Values;
};

// A glove, a bat or a hat that the prodigy can buy and wear.
struct ProdigyEquipment {
    enum class EquipmentType : int { GLOVE = 0, BAT = 1, HAT = 2 };
    enum class EquipmentRarity : int { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };

    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Name;
    bool IsEnabled = true;
    bool IsForPitchers = true;
    bool IsForBatters = true;
    EquipmentType Type = EquipmentType::GLOVE;
    EquipmentRarity Rarity = EquipmentRarity::COMMON;
    int Skill1Bonus = 0;  // added to the matching skill in games, while he wears it
    int Skill2Bonus = 0;
    int Skill3Bonus = 0;
    int Skill4Bonus = 0;
    std::string Decoration;
    std::string ItemColor;
    std::string DecorationColor;
};

// The prodigy mode's numbers, shop and story events.
struct ProdigyMetadata {
    static constexpr char RESOURCE[] = "Data/ProdigyMetadata";

    void Fields(serial::Visitor& field);

    const ProdigyEquipment* GetEquipmentById(const std::string& itemId) const;  // null when there is none
    std::string GetItemColor(const ProdigyEquipment& item) const;
    std::string GetItemSpriteByItem(const ProdigyEquipment& item) const;
    std::string GetRankIcon(const ProdigyCharacter& character) const;

    std::string HighSchoolName;
    ProdigyCurve SkillPricesCurve;
    ProdigyCurve SimulationScoringCurve;
    ProdigyCurve RewardProdigyPointsCurve;
    ProdigyCurve RewardSkillsPointsCurve;
    int TimeBetweenGames = 2;  // hours
    int DaysInSeason = 82;
    std::vector<std::string> ListEndHighSchoolMessages;
    std::vector<std::string> ListEndUniversityYearMessages;
    std::vector<std::string> ListEndProdigyMessages;
    float DropRateLegendary = 0;  // thresholds on a d100 roll
    float DropRateEpic = 0;
    float DropRateRare = 0;
    float DropRateUncommon = 0;
    int EquipmentCommonPrice = 0;
    int EquipmentUncommonPrice = 0;
    int EquipmentRarePrice = 0;
    int EquipmentEpicPrice = 0;
    int EquipmentLegendaryPrice = 0;
    int PriceToRefreshShop = 0;
    std::vector<ProdigyEventsMetadatas> ListEventsMetadata;
    int ProbabilityForRandomEvent = 0;  // percent, for each game since the last event
    int EquipmentHoursBetweenRefresh = 0;
    float EquipmentRecycleRate = 0;
    std::vector<ProdigyEquipment> ListEquipments;
    std::string BatSprite;
    std::string HatSprite;
    std::string GloveSprite;
    std::string RarityColorCommon;
    std::string RarityColorUncommon;
    std::string RarityColorRare;
    std::string RarityColorEpic;
    std::string RarityColorLegendary;
    std::string InitialItemId;
    ProdigyRandomEventChoice SummerWorkoutChoice;
    std::vector<ProdigyRandomEventChoice> ListSummerChoices;
    std::vector<int> ListTrainingPrices;
    std::vector<int> ListTrainingSkillsPoints;  // as many as there are prices
    std::string RankIcon0;
    std::string RankIcon1;
    std::string RankIcon2;
    std::string RankIcon3;
};

}  // namespace torvek
