/*
 * Holds the part of a player that does not depend on the sport: drawing his level and potential,
 * keeping his condition and fame in range, and carrying him from one season to the next. The
 * sport's subclass supplies the rating, the price and the yearly evolution, which are called from
 * here. Changes to morale, energy, potential and popularity go through methods that apply the
 * limits, so other code should use those methods instead of writing the fields.
 */
#include "engine/core/model/SportsPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/model/GameConsts.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MAX_CONDITION = 100;
constexpr int MORALE_AFTER_SEASON = 80;
constexpr int MAX_INJURY_DAYS = 7;
constexpr int CHANCE_TO_STAY_INJURED = 50;
constexpr int TRAINING_PRICE_STEP = 50;
constexpr float BASE_PRICE = 1.5f;
// The float 1.3f widens to about 1.29999995, so putting ALL_STAR_LEVEL_COEFF here would slightly
// change every result computed from it.
constexpr double ALL_STAR_COEFF = 1.3;  // unlike the other two, not a widened float

// A rookie may turn out to be anything from a bust to a star.
double DrawRookieCoeff() {
    const int roll = RandomExtension::NextInt(0, 100);
    if (roll < 20) return SportsPlayer::ROOKIE_LEVEL_COEFF;
    if (roll < 40)
        return RandomExtension::NextDouble(SportsPlayer::ROOKIE_LEVEL_COEFF, SportsPlayer::ELITE_LEVEL_COEFF);
    if (roll < 70) return 1;
    if (roll < 95) return SportsPlayer::ELITE_LEVEL_COEFF;
    return ALL_STAR_COEFF;
}

// For a legend the usual age is ignored, even when the caller passes one of its own.
int RetirementAge(const SportsPlayer& player, int usualAge) {
    return player.IsLegendary() ? GameConsts::AGE_TO_RETIRE_FOR_GOOD_LEGENDARY : usualAge;
}

}  // namespace

const serial::RecordType SportsPlayer::RECORD_TYPE =
    serial::RecordType::Of<SportsPlayer>("TorvekEngine20.Models.SportsPlayer");

SportsPlayer::SportsPlayer()
    : id(RandomExtension::GenerateId()),
      age(RandomExtension::NextInt(20, 32)),
      greedyness(RandomExtension::NextDouble(0.8, 1.2)),
      universityId(RandomExtension::NextInt(0, 15)) {}

int SportsPlayer::GetRandomPlayerLevel() {
    // The limits are cumulative, so their order matters: 5 to 19 is a rookie, 20 to 29 an elite
    // player, and 30 or more a normal one.
    const int roll = RandomExtension::RollD100();
    if (roll < 5) return PLAYER_LEVEL_ALL_STAR;
    if (roll < 20) return PLAYER_LEVEL_ROOKIE;
    if (roll < 30) return PLAYER_LEVEL_ELITE;
    return PLAYER_LEVEL_NORMAL;
}

bool SportsPlayer::PRICE_COMPARATOR(const std::shared_ptr<SportsPlayer>& a, const std::shared_ptr<SportsPlayer>& b) {
    // The comparison must stay strict. With >= two players of equal price would each come before
    // the other, which the standard sorts do not allow.
    return a->GetPlayerPrice() > b->GetPlayerPrice();
}

bool SportsPlayer::Equals(const SportsPlayer& other) const {
    return id == other.id && typeid(*this) == typeid(other);
}

std::string SportsPlayer::ToString() const {
    return "SportsPlayer{id='" + id + "', name='" + name + "', rating='" + std::to_string(GetPlayerRating()) + "'}";
}

void SportsPlayer::GenerateNewId() {
    id = RandomExtension::GenerateId();
}

double SportsPlayer::GetCoeffByLevel() const {
    switch (playerLevel) {
        case PLAYER_LEVEL_ROOKIE: return DrawRookieCoeff();
        case PLAYER_LEVEL_ELITE: return ELITE_LEVEL_COEFF;
        case PLAYER_LEVEL_ALL_STAR: return ALL_STAR_COEFF;
        default: return 1;
    }
}

float SportsPlayer::GetBasePrice() const {
    // A rookie is priced by his promise: potential 4 gives 4.0, while the other levels start from
    // the same fixed base.
    return playerLevel == PLAYER_LEVEL_ROOKIE ? static_cast<float>(std::min(MAX_POTENTIAL, potential)) : BASE_PRICE;
}

void SportsPlayer::GeneratePotential() {
    static constexpr int FIRST_ROLL_OF_NEXT_POTENTIAL[] = {15, 30, 60, 90};
    const int roll = RandomExtension::RollD100();
    potential = 1;
    for (const int firstRoll : FIRST_ROLL_OF_NEXT_POTENTIAL) {
        // There is no early exit, because each limit passed adds one: a roll of 45 passes 15 and
        // 30 and gives 3, and 90 or more gives the maximum of 5.
        if (roll >= firstRoll) ++potential;
    }
}

int SportsPlayer::GetNextTrainingLevelPrice() const {
    // An elite player (level 2) with a bonus of 3 pays (2 + 3 + 1) * 50 = 300. The absolute value
    // makes a negative bonus cost as much as a positive one.
    return (playerLevel + std::abs(TrainingBonus) + 1) * TRAINING_PRICE_STEP;
}

void SportsPlayer::upgradePlayerLevel(int newLevel) {
    // Can only raise the level; a lower one is ignored.
    playerLevel = std::max(playerLevel, newLevel);
}

void SportsPlayer::setPlayerPotential(int newPotentialSet) {
    potential = std::clamp(newPotentialSet, 0, MAX_POTENTIAL);
}

void SportsPlayer::changeMorale(int newMoral) {
    morale = std::clamp(newMoral, 0, MAX_CONDITION);
}

void SportsPlayer::changeEnergy(int newEnergy) {
    energy = std::clamp(newEnergy, 0, MAX_CONDITION);
}

void SportsPlayer::GetAnInjury() {
    // Replaces the days still left from an earlier injury and does not add to them.
    InjuryDays = RandomExtension::NextInt(1, MAX_INJURY_DAYS);
}

void SportsPlayer::RestForInjury(bool isTrying) {
    // A player who is trying may lose the day: on a low roll the injury does not get shorter.
    // Otherwise no roll is made and the day always counts.
    if (isTrying && RandomExtension::RollD100() < CHANCE_TO_STAY_INJURED) return;
    InjuryDays = std::max(0, InjuryDays - 1);
}

void SportsPlayer::addTitle(int title) {
    if (title >= 0) listTitles.push_back(title);
}

void SportsPlayer::becomesAllStar() {
    // A rookie keeps his level, and with it his own pricing, but still gains the popularity.
    if (playerLevel != PLAYER_LEVEL_ROOKIE) playerLevel = PLAYER_LEVEL_ALL_STAR;
    AddPopularity(1);
}

void SportsPlayer::BecomesQvlCoverAthlete() {
    IsQvlCoverAthlete = true;
    AddPopularity(1);
}

void SportsPlayer::AddPopularity(int bonus) {
    popularity = std::min(MAX_POPULARITY, AddSaturated(popularity, bonus));
}

std::optional<std::string> SportsPlayer::getTitleLabel(const std::vector<std::string>& titles) const {
    // This check has to precede the search, since the maximum of an empty range is undefined.
    if (listTitles.empty()) return std::nullopt;
    const int highest = std::ranges::max(listTitles);
    // Title 0 can be stored but has no label. If the highest title lies beyond the list, there is
    // no label at all, not that of a lower title.
    if (highest < 1 || highest > std::ssize(titles)) return std::nullopt;
    return titles[highest - 1];
}

void SportsPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    morale = MORALE_AFTER_SEASON;
    energy = MAX_CONDITION;
    if (!fromPreSeason) {
        seasonsCount = AddSaturated(seasonsCount, 1);
        // The age goes up before the evolution, so the subclass sees the new age. The season's
        // games are still separate at that point and are merged below.
        ++age;
        evolvePlayerIfNeeded();
    }
    // Moves the season's games into the career total, so playedGames() gives the same sum before
    // and after.
    initialGames += seasonGames;
    seasonGames = 0;
    InjuryDays = 0;
}

bool SportsPlayer::shouldRetireBecauseOfAge(int ageToRetire) const {
    return age >= RetirementAge(*this, ageToRetire);
}

bool SportsPlayer::willSoonRetireBecauseOfAge() const {
    // Looks one year ahead: if the limit were 38, a player of 37 would already count.
    return age + 1 >= RetirementAge(*this, GameConsts::AGE_TO_RETIRE_FOR_GOOD);
}

// The visitor works on the members themselves, so a value written through it bypasses the clamping
// of the setters.
void SportsPlayer::Fields(serial::Visitor& field) {
    field("id", id);
    field("FirstName", FirstName);
    field("name", name);
    field("nickname", nickname);
    field("age", age);
    field("playerLevel", playerLevel);
    field("uniqueId", uniqueId);
    field("morale", morale);
    field("energy", energy);
    field("potential", potential);
    field("TrainingBonus", TrainingBonus);
    field("initialGames", initialGames);
    field("seasonGames", seasonGames);
    field("seasonsCount", seasonsCount);
    field("personality", personality);
    field("greedyness", greedyness);
    field("minAskedPriceForContract", minAskedPriceForContract);
    field("currentContract", currentContract);
    field("nextContract", nextContract);
    field("listOfferedContract", listOfferedContract);
    field("listTitles", listTitles);
    field("draftRound", draftRound);
    field("universityId", universityId);
    field("lastTeamId", lastTeamId);
    field("popularity", popularity);
    field("JerseyNumber", JerseyNumber);
    field("Gender", Gender);
    field("InjuryDays", InjuryDays);
    field("ContinentId", ContinentId);
    field("OriginCity", OriginCity);
    field("IsQvlCoverAthlete", IsQvlCoverAthlete);
}

}  // namespace torvek
