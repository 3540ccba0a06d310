// The prodigy's shop and the equipment that he wears.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using Rarity = ProdigyEquipment::EquipmentRarity;

}  // namespace

// Replaces the whole offer and starts a new waiting time. It needs a current character, since the
// draw depends on whether he pitches.
void ProdigyEngine::GenerateShopItems() {
    ProdigyCharacter& character = RequireCharacter();
    const ProdigyMetadata& tuning = Metadata();
    character.ListShopItemsId.clear();
    for (int item = 0; item < SHOP_ITEMS; ++item) {
        const int roll = RandomExtension::RollD100();
        // One roll is held against the rates from the rarest down, so each rate works as an upper
        // bound that includes the rarer ones. With 5 for legendary and 15 for epic, a roll of 10
        // is epic, and epic's own share is only 10.
        const Rarity rarity = tuning.DropRateLegendary > roll  ? Rarity::LEGENDARY
                              : tuning.DropRateEpic > roll     ? Rarity::EPIC
                              : tuning.DropRateRare > roll     ? Rarity::RARE
                              : tuning.DropRateUncommon > roll ? Rarity::UNCOMMON
                                                               : Rarity::COMMON;
        // When nothing fits the rarity, the place stays empty and the shop has fewer offers. The
        // same item can also be drawn twice; GetItemsAvailableInShop then lists it once.
        if (const auto* equipment = GetEquipmentWithRarity(rarity, character.IsPitcher())) {
            character.ListShopItemsId.push_back(equipment->Id);
        } else {
            Log::Write(Log::Kind::Error, "The prodigy's shop has nothing of a rarity that it draws");
        }
    }
    character.NextShopRefreshTime = HoursFromNow(tuning.EquipmentHoursBetweenRefresh);
    SaveProdigy();
}

void ProdigyEngine::GenerateShopItemsIfNeeded() {
    if (Now() > RequireCharacter().NextShopRefreshTime) GenerateShopItems();
}

// The offers of the stored character, also when nothing has read him since the game started.
std::vector<ProdigyEquipment> ProdigyEngine::GetItemsAvailableInShop() {
    const auto character = GetCharacter();
    // The conditional makes a temporary list, a copy when there is a character, and the reference
    // keeps it alive until the method returns.
    const auto& offered = character ? character->ListShopItemsId : std::vector<std::string>{};
    // The result follows the order of the tuning data, not the order of the draw.
    return ListExtensions::Where(Metadata().ListEquipments, [&](const ProdigyEquipment& item) {
        return ListExtensions::Contains(offered, item.Id);
    });
}

const ProdigyEquipment* ProdigyEngine::GetEquipmentWithRarity(Rarity rarity, bool isPitcher) const {
    std::vector<const ProdigyEquipment*> candidates;
    for (const ProdigyEquipment& item : Metadata().ListEquipments) {
        const bool fits = isPitcher ? item.IsForPitchers : item.IsForBatters;
        // Candidates point into the tuning data, so the returned pointer holds until InitMetadata
        // replaces that data. GenerateShopItems has to be ready for null.
        if (item.IsEnabled && item.Rarity == rarity && fits) candidates.push_back(&item);
    }
    return ListExtensions::Sample(candidates);
}

int ProdigyEngine::GetItemPrice(const ProdigyEquipment& item) const {
    const ProdigyMetadata& tuning = Metadata();
    switch (item.Rarity) {
        case Rarity::UNCOMMON: return tuning.EquipmentUncommonPrice;
        case Rarity::RARE: return tuning.EquipmentRarePrice;
        case Rarity::EPIC: return tuning.EquipmentEpicPrice;
        case Rarity::LEGENDARY: return tuning.EquipmentLegendaryPrice;
        default: return tuning.EquipmentCommonPrice;
    }
}

// He needs more points than the price: the last point is never spent.
void ProdigyEngine::BuyItem(const ProdigyEquipment& item) {
    ProdigyCharacter& character = RequireCharacter();
    const int price = GetItemPrice(item);
    if (character.ProdigyPoints > price) {
        character.AddProdigyPoints(-price);
        // Buying records ownership only. The bonus counts once EquipItem has put the id among the
        // worn items.
        character.ListOwnedItemsId.push_back(item.Id);
    }
    SaveProdigy();
}

void ProdigyEngine::EquipItem(const ProdigyEquipment& item) {
    ProdigyCharacter& character = RequireCharacter();
    auto& worn = character.ListEquipedItems;
    // He wears one item of each type, so the worn one of the same type leaves before the new one
    // is added. Equipping what he already wears takes it off and puts it back, without a
    // duplicate. Ids that the tuning data does not know are passed over here and stay in the list.
    const auto sameType = std::ranges::find_if(worn, [&](const std::string& id) {
        const auto* equipment = Metadata().GetEquipmentById(id);
        return equipment && equipment->Type == item.Type;
    });
    if (sameType != worn.end()) worn.erase(sameType);
    worn.push_back(item.Id);
    SaveProdigy();
}

int ProdigyEngine::GetItemsBonus(const ProdigyCharacter& character, int index) const {
    int bonus = 0;
    for (const std::string& id : character.ListEquipedItems) {
        const auto* item = Metadata().GetEquipmentById(id);
        // A worn id without an entry in the tuning data adds nothing.
        if (!item) continue;
        const std::array skills = {item->Skill1Bonus, item->Skill2Bonus, item->Skill3Bonus, item->Skill4Bonus};
        // The index runs from 0 for the first skill to 3 for the fourth; any other throws.
        bonus += skills.at(index);
    }
    return bonus;
}

}  // namespace torvek
