/*
 * Names the scout's record type and hands a visitor the stored members under their keys.
 * DraftScout runs the same list before its own fields, so a field added here reaches both.
 */
#include "franchise/scouting/Scout.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// The registered name is a string of its own and does not follow the C++ namespace.
const serial::RecordType Scout::RECORD_TYPE = serial::RecordType::Of<Scout>("TorvekEngine20.Models.Scout");

void Scout::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Gender", Gender);
    field("Name", Name);
    field("Nickname", Nickname);
    field("Bio", Bio);
    field("Age", Age);
    field("CurrentContinentId", CurrentContinentId);
    field("OriginContinent", OriginContinent);
    field("OriginCity", OriginCity);
    field("UniversityId", UniversityId);
    field("ScoutedPlayerId", ScoutedPlayerId);
    field("ScoutedPlayerDaysSpent", ScoutedPlayerDaysSpent);
    field("ScoutedPlayerBaseRating", ScoutedPlayerBaseRating);
    field("IsWaitingADecision", IsWaitingADecision);
    field("DaysRemainingToScout", DaysRemainingToScout);
    field("Level", Level);
    field("ScoutedPlayers", ScoutedPlayers);
    field("DraftedPlayers", DraftedPlayers);
    field("IsFormerPlayer", IsFormerPlayer);
    field("MinPlayerSkillLevel", MinPlayerSkillLevel);
}

}  // namespace torvek
