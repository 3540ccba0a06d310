#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/baseball/prodigy/ProdigyCharacter.h"
#include "engine/baseball/prodigy/ProdigyMetadata.h"
#include "engine/core/text/BaseProceduralTextEngine.h"

namespace torvek {

class BaseballPlayer;
class BaseballTeam;
class PlayerProfile;
struct UniversityMetadata;

// The side career of one young player, from high school to the coach's club: games on a real-time clock that earn
// points, a shop, training, story events and one school year after another. Every change is saved at once.
class ProdigyEngine {
public:
    static constexpr char PREFS_PRODIGY[] = "PREFS_PRODIGY";
    static constexpr int AGE_ON_ARRIVAL = 21;
    static constexpr int POTENTIAL_ON_ARRIVAL = 5;
    static constexpr int CONTRACT_YEARS_ON_ARRIVAL = 2;
    static constexpr double GENERATION_COEFF = 1.1;
    static constexpr int MINUTES_BEFORE_FIRST_GAME = 5;
    static constexpr int SHOP_ITEMS = 4;
    static constexpr int TEAMMATES = 3;

    static ProdigyEngine& GetInstance();

    void InitMetadata(ProdigyMetadata metadata, ProceduralTextMetadata textMetadata);
    const ProdigyMetadata& Metadata() const;  // throws before InitMetadata
    const BaseProceduralTextEngine& TextEngine() const { return textEngine; }

    // The character of the current save slot; null when there is none.
    std::shared_ptr<ProdigyCharacter> GetCharacter();
    void SaveProdigy();
    void RestartGame();  // the next read loads the current slot
    void ImportGameSave(std::shared_ptr<ProdigyCharacter> prodigyCharacter);

    std::shared_ptr<ProdigyCharacter> CreateCharacter(const std::string& position, const std::string& firstName,
                                                      const std::string& lastName);
    void SimulateGame(ProdigyCharacter& character);
    int GetNextSkillLevelPrice(int currentLevel) const;
    void GeneratePlayerEntourage(int newLevel);

    // The shop.
    void GenerateShopItems();
    void GenerateShopItemsIfNeeded();
    std::vector<ProdigyEquipment> GetItemsAvailableInShop();
    const ProdigyEquipment* GetEquipmentWithRarity(ProdigyEquipment::EquipmentRarity rarity, bool isPitcher) const;
    void BuyItem(const ProdigyEquipment& item);
    int GetItemPrice(const ProdigyEquipment& item) const;
    void EquipItem(const ProdigyEquipment& item);
    int GetItemsBonus(const ProdigyCharacter& character, int index) const;

    void ApplyEventRewards(const ProdigyRandomEvent& randomEvent, const ProdigyRandomEventChoice& choice);
    void DoTraining(int index);
    void StartNextYear();
    void OnUniversityPicked(const UniversityMetadata& metadata, const std::string& coachName);

    // He joins the coach's club, and the mode is over.
    std::shared_ptr<BaseballPlayer> EndProdigy(BaseballTeam& coachTeam, PlayerProfile& playerProfile);

private:
    // In milliseconds since 1970, as the character keeps his times.
    static std::int64_t Now();
    static std::int64_t HoursFromNow(int hours);

    ProdigyCharacter& RequireCharacter();
    void GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& result, int gamescore) const;

    std::optional<ProdigyMetadata> metadata;
    BaseProceduralTextEngine textEngine;
    std::shared_ptr<ProdigyCharacter> currentCharacter;
    bool isLoaded = false;
};

}  // namespace torvek
