/*
 * Keeps the prodigy's figures within their limits and names the fields of the character and his
 * last game for serialization. The public one-line methods in the header pass a member by
 * reference to Improve or ChangeMood, so each limit is written in one place only.
 */
#include "engine/baseball/prodigy/ProdigyCharacter.h"

#include <algorithm>

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType ProdigyGameResult::RECORD_TYPE =
    serial::RecordType::Of<ProdigyGameResult>("TorvekEngine20.Models.Prodigy.ProdigyGameResult");
const serial::RecordType ProdigyCharacter::RECORD_TYPE =
    serial::RecordType::Of<ProdigyCharacter>("TorvekEngine20.Models.Prodigy.ProdigyCharacter");

// Whether the game was won is not stored: HasPlayerWon works it out from the two scores and
// WasProdigyHome.
void ProdigyGameResult::Fields(serial::Visitor& field) {
    field("WasProdigyHome", WasProdigyHome);
    field("OpponentTeamName", OpponentTeamName);
    field("HomeScore", HomeScore);
    field("VisitorScore", VisitorScore);
    field("ProdigyScoringLine", ProdigyScoringLine);
    field("GameScore", GameScore);
    field("ProdigyPointsReward", ProdigyPointsReward);
    field("ProdigySkillsReward", ProdigySkillsReward);
}

// Only the top is limited: 95 plus 10 gives 100, while 3 with a change of -5 gives -2.
void ProdigyCharacter::AddPopularity(int popularity) {
    Popularity = std::min(POPULARITY_MAX, Popularity + popularity);
}

// Clears the playing figures alone. GamesPlayedThisSeason and LastGameResult keep their values, so
// a caller who starts a new season has to deal with them separately.
void ProdigyCharacter::ResetSeasonStats() {
    AtBat = Hits = Homeruns = Rbis = Runs = Innings = Strikeouts = Walks = Steals = 0;
}

// Adds one point per call and does nothing at the limit. No skill points are taken here; spending
// them is a separate call to AddSkillPoints.
void ProdigyCharacter::Improve(int& skill) {
    if (skill < SKILL_MAX) ++skill;
}

// Limited at both ends: 9 with a change of 3 stops at 10, and 2 with a change of -5 stops at 0.
// The love level follows the same scale, though it starts at 0 and the others at 5.
void ProdigyCharacter::ChangeMood(int& level, int change) {
    level = std::clamp(level + change, 0, MOOD_MAX);
}

// The quoted names are the keys of the save format, so they must stay as they are spelled,
// ListEquipedItems included, even if a member is renamed.
void ProdigyCharacter::Fields(serial::Visitor& field) {
    field("FirstName", FirstName);
    field("Name", Name);
    field("Level", Level);
    field("Position", Position);
    field("University", University);
    field("LevelSkills", LevelSkills);
    field("LevelMorale", LevelMorale);
    field("LevelConfidence", LevelConfidence);
    field("ProdigyPoints", ProdigyPoints);
    field("SkillPoints", SkillPoints);
    field("EquipmentPoints", EquipmentPoints);
    // Like Position, the four skills are inherited from ProdigyTalent and are listed here with the
    // character's own fields.
    field("Skill1", Skill1);
    field("Skill2", Skill2);
    field("Skill3", Skill3);
    field("Skill4", Skill4);
    field("Skill1Bonus", Skill1Bonus);
    field("Skill2Bonus", Skill2Bonus);
    field("Skill3Bonus", Skill3Bonus);
    field("Skill4Bonus", Skill4Bonus);
    field("Popularity", Popularity);
    field("LoveLevel", LoveLevel);
    field("ListNicknames", ListNicknames);
    field("ListPersonalityTraits", ListPersonalityTraits);
    field("ListOwnedItemsId", ListOwnedItemsId);
    field("ListShopItemsId", ListShopItemsId);
    field("ListEquipedItems", ListEquipedItems);
    field("ListPreviousEventsId", ListPreviousEventsId);
    field("LastGameResult", LastGameResult);
    field("NextGameTime", NextGameTime);
    field("NextShopRefreshTime", NextShopRefreshTime);
    field("GamesSinceLastPotentialEvent", GamesSinceLastPotentialEvent);
    field("GamesPlayedThisSeason", GamesPlayedThisSeason);
    field("AtBat", AtBat);
    field("Hits", Hits);
    field("Homeruns", Homeruns);
    field("Rbis", Rbis);
    field("Runs", Runs);
    field("Innings", Innings);
    field("Strikeouts", Strikeouts);
    field("Walks", Walks);
    field("Steals", Steals);
    field("EntourageCoachName", EntourageCoachName);
    field("EntourageBestFriend", EntourageBestFriend);
    field("EntourageGirlfriend", EntourageGirlfriend);
    field("ListEntourageTeammates", ListEntourageTeammates);
}

}  // namespace torvek
