/*
 * Runs a scout's work on one prospect at a time, and the rules for his levels. StartScouting opens
 * the job, GetsDecisionOnProspect sets its length, ContinueScouting counts the days down, and
 * HasFinishedScoutingReport closes it. The caller drives these steps in that order and acts on the
 * booleans they return. A non-empty ScoutedPlayerId is what marks the scout as busy.
 */
#include "engine/franchise/scouting/Scout.h"

#include <limits>
#include <vector>

#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/scouting/ScoutingMetadata.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int YOUNGEST_SCOUT_ABROAD = 32;
constexpr int OLDEST_SCOUT_ABROAD = 56;
constexpr int DAYS_FOR_MEDIUM_REPORT = 1;
constexpr int DAYS_FOR_HIGH_REPORT = 3;
constexpr int POINTS_A_LEVEL = 500;
constexpr int POINTS_AT_TOP_LEVELS = 1000;

// A table read by level, which the asset may leave short: a missing entry asks for what cannot be had.
int ByLevel(const std::vector<int>& table, int level) {
    // Level 0 would wrap to a huge index, so the level is tested before the table is read.
    const auto index = static_cast<std::size_t>(level - 1);
    return level >= 1 && index < table.size() ? table[index] : std::numeric_limits<int>::max();
}

}  // namespace

const serial::RecordType Scout::RECORD_TYPE = serial::RecordType::Of<Scout>("TorvekEngine20.Models.Scout");

std::shared_ptr<Scout> Scout::GenerateNewScout(std::string name, int continentId, std::string city) {
    auto scout = std::make_shared<Scout>();
    scout->Id = RandomExtension::GenerateId();
    scout->Gender = RandomExtension::GetRandomBool() ? GENDER_MALE : GENDER_FEMALE;
    scout->Name = std::move(name);
    scout->Age = RandomExtension::NextInt(YOUNGEST_SCOUT_ABROAD, OLDEST_SCOUT_ABROAD);
    scout->CurrentContinentId = scout->OriginContinent = continentId;
    scout->OriginCity = std::move(city);
    return scout;
}

// The first day counts as spent already. The days remaining are not set here but left at the 0 of
// the last ClearScouting until the coach decides.
void Scout::StartScouting(const std::string& prospectId) {
    ScoutedPlayerId = prospectId;
    ScoutedPlayerDaysSpent = 1;
    IsWaitingADecision = true;
}

// Low accuracy needs no more days and returns true, so the caller can go straight to the report.
// The other two set the countdown and return false.
bool Scout::GetsDecisionOnProspect(int accuracyLevel) {
    if (accuracyLevel == ACCURACY_MEDIUM) DaysRemainingToScout = DAYS_FOR_MEDIUM_REPORT;
    if (accuracyLevel == ACCURACY_HIGH) DaysRemainingToScout = DAYS_FOR_HIGH_REPORT;
    IsWaitingADecision = false;
    return accuracyLevel == ACCURACY_LOW;
}

// Call once a day after the decision. High accuracy counts 3, 2, 1, 0 and returns true on the
// third call, with 4 days spent in all; medium returns true on the first.
bool Scout::ContinueScouting() {
    --DaysRemainingToScout;
    ++ScoutedPlayerDaysSpent;
    return DaysRemainingToScout <= 0;
}

void Scout::HasFinishedScoutingReport() {
    ClearScouting();
    ++ScoutedPlayers;
}

void Scout::CloseScoutingSeason() {
    ClearScouting();
}

// Emptying the id makes IsBusy false; the other values return to their defaults so that nothing
// carries over to the next prospect.
void Scout::ClearScouting() {
    ScoutedPlayerId.clear();
    ScoutedPlayerDaysSpent = 0;
    IsWaitingADecision = false;
    DaysRemainingToScout = 0;
    ScoutedPlayerBaseRating = 0;
}

// 500 for each level from 1 to 4, so 500 at level 1 and 2000 at level 4; any other level gives
// 1000.
int Scout::GetTrainingPointsToLevelUp() const {
    return Level >= 1 && Level < MAX_LEVEL ? POINTS_A_LEVEL * Level : POINTS_AT_TOP_LEVELS;
}

bool Scout::CanLevelUp(const ScoutingMetadata& metadata) const {
    if (HasReachedMaxLevel()) return false;
    // The table sets how many prospects he must have scouted, and at least one of his must also
    // have been drafted.
    return ScoutedPlayers >= ByLevel(metadata.ListScoutLevelUpRequiredProspects, Level) && DraftedPlayers > 0;
}

// Does not look at the maximum level. A missing entry gives the largest int, so compare the price
// with a budget before adding anything to it.
int Scout::GetNextTrainingLevelPrice(const ScoutingMetadata& metadata) const {
    return ByLevel(metadata.ListScoutLevelUpTrainingPrices, Level);
}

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
