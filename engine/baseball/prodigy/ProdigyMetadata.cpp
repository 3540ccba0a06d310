/*
 * Describes the prodigy mode's tuning data to a serial visitor and answers small lookups over it.
 * The Fields methods hand over key and member pairs, and nested curves, equipment, events and
 * choices have Fields methods of their own. The lookups read the loaded members without changing
 * them: a curve is sampled between its points, an item is found by its id, and a color, sprite or
 * icon is picked from the matching string. Numeric members not set by a visitor keep the defaults
 * from the header.
 */
#include "engine/baseball/prodigy/ProdigyMetadata.h"

#include <algorithm>
#include <cmath>

#include "engine/baseball/prodigy/ProdigyCharacter.h"
#include "platform/serial/Visitor.h"

namespace torvek {

using Rarity = ProdigyEquipment::EquipmentRarity;
using Type = ProdigyEquipment::EquipmentType;

// Finds the segment that holds the position and interpolates inside it. With Values 10, 20, 40 and
// at = 0.75, position is 1.5, left is 1, share is 0.5, and the result is 20 + 20 * 0.5 = 30.
double ProdigyCurve::Evaluate(double at) const {
    if (Values.empty()) return 0;
    // NaN has to leave here: clamp would let it through, and converting it to an index below is
    // undefined behavior.
    if (Values.size() == 1 || std::isnan(at)) return Values.front();
    const double position = std::clamp(at, 0.0, 1.0) * static_cast<double>(Values.size() - 1);
    // At the very end of the curve, position equals the last index. Holding left one short of it
    // keeps left + 1 inside the vector, and share then becomes 1, which yields the last value.
    const auto left = std::min(static_cast<std::size_t>(position), Values.size() - 2);
    const double share = position - static_cast<double>(left);
    return Values[left] + (Values[left + 1] - Values[left]) * share;
}

void ProdigyCurve::Fields(serial::Visitor& field) {
    field("Values", Values);
}

void ProdigyEquipment::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("IsEnabled", IsEnabled);
    field("IsForPitchers", IsForPitchers);
    field("IsForBatters", IsForBatters);
    field("Type", Type);
    field("Rarity", Rarity);
    field("Skill1Bonus", Skill1Bonus);
    field("Skill2Bonus", Skill2Bonus);
    field("Skill3Bonus", Skill3Bonus);
    field("Skill4Bonus", Skill4Bonus);
    field("Decoration", Decoration);
    field("ItemColor", ItemColor);
    field("DecorationColor", DecorationColor);
}

// The quoted keys are what the visitor sees, so renaming a member is harmless while changing a key
// breaks the match with data written under the old one.
void ProdigyMetadata::Fields(serial::Visitor& field) {
    field("HighSchoolName", HighSchoolName);
    field("SkillPricesCurve", SkillPricesCurve);
    field("SimulationScoringCurve", SimulationScoringCurve);
    field("RewardProdigyPointsCurve", RewardProdigyPointsCurve);
    field("RewardSkillsPointsCurve", RewardSkillsPointsCurve);
    field("TimeBetweenGames", TimeBetweenGames);
    field("DaysInSeason", DaysInSeason);
    field("ListEndHighSchoolMessages", ListEndHighSchoolMessages);
    field("ListEndUniversityYearMessages", ListEndUniversityYearMessages);
    field("ListEndProdigyMessages", ListEndProdigyMessages);
    field("DropRateLegendary", DropRateLegendary);
    field("DropRateEpic", DropRateEpic);
    field("DropRateRare", DropRateRare);
    field("DropRateUncommon", DropRateUncommon);
    field("EquipmentCommonPrice", EquipmentCommonPrice);
    field("EquipmentUncommonPrice", EquipmentUncommonPrice);
    field("EquipmentRarePrice", EquipmentRarePrice);
    field("EquipmentEpicPrice", EquipmentEpicPrice);
    field("EquipmentLegendaryPrice", EquipmentLegendaryPrice);
    field("PriceToRefreshShop", PriceToRefreshShop);
    field("ListEventsMetadata", ListEventsMetadata);
    field("ProbabilityForRandomEvent", ProbabilityForRandomEvent);
    field("EquipmentHoursBetweenRefresh", EquipmentHoursBetweenRefresh);
    field("EquipmentRecycleRate", EquipmentRecycleRate);
    field("ListEquipments", ListEquipments);
    field("BatSprite", BatSprite);
    field("HatSprite", HatSprite);
    field("GloveSprite", GloveSprite);
    field("RarityColorCommon", RarityColorCommon);
    field("RarityColorUncommon", RarityColorUncommon);
    field("RarityColorRare", RarityColorRare);
    field("RarityColorEpic", RarityColorEpic);
    field("RarityColorLegendary", RarityColorLegendary);
    field("InitialItemId", InitialItemId);
    field("SummerWorkoutChoice", SummerWorkoutChoice);
    field("ListSummerChoices", ListSummerChoices);
    field("ListTrainingPrices", ListTrainingPrices);
    field("ListTrainingSkillsPoints", ListTrainingSkillsPoints);
    field("RankIcon0", RankIcon0);
    field("RankIcon1", RankIcon1);
    field("RankIcon2", RankIcon2);
    field("RankIcon3", RankIcon3);
}

// A linear scan that returns the first match, so a later item with a duplicate id is unreachable.
// The pointer aims into ListEquipments and dangles once that vector is reallocated or replaced.
// IsEnabled is not looked at, so disabled items are found too.
const ProdigyEquipment* ProdigyMetadata::GetEquipmentById(const std::string& itemId) const {
    const auto item = std::ranges::find(ListEquipments, itemId, &ProdigyEquipment::Id);
    return item == ListEquipments.end() ? nullptr : &*item;
}

// The default branch serves COMMON and also any number outside the enum that came in with the
// data.
std::string ProdigyMetadata::GetItemColor(const ProdigyEquipment& item) const {
    switch (item.Rarity) {
        case Rarity::UNCOMMON: return RarityColorUncommon;
        case Rarity::RARE: return RarityColorRare;
        case Rarity::EPIC: return RarityColorEpic;
        case Rarity::LEGENDARY: return RarityColorLegendary;
        default: return RarityColorCommon;
    }
}

// BAT has no case of its own and takes the default, as does an unknown type.
std::string ProdigyMetadata::GetItemSpriteByItem(const ProdigyEquipment& item) const {
    switch (item.Type) {
        case Type::GLOVE: return GloveSprite;
        case Type::HAT: return HatSprite;
        default: return BatSprite;
    }
}

// Levels 1 to 3 have their own icon; level 0 and everything beyond 3 or below 0 share RankIcon0.
std::string ProdigyMetadata::GetRankIcon(const ProdigyCharacter& character) const {
    switch (character.Level) {
        case 1: return RankIcon1;
        case 2: return RankIcon2;
        case 3: return RankIcon3;
        default: return RankIcon0;
    }
}

}  // namespace torvek
