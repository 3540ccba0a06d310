/*
 * Turns game results, bonuses and money changes into a club's stored state, and answers questions
 * about its players and payroll. Player searches, morale and energy bonuses and payroll sums start
 * from Roster(), which the derived sport class supplies, so no player list is kept here. Payrolls
 * also consult the shared DataContainer to see whether this is the coach's team. Numbers that grow
 * by bonuses pass through saturating sums, and some are then held to a range.
 */
#include "engine/core/model/SportsTeam.h"

#include <algorithm>
#include <charconv>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int TRIGRAM_LENGTH = 3;
constexpr std::size_t RESULT_LENGTH = 2;  // "W#"
constexpr std::size_t REMEMBERED_RESULTS = 10;
constexpr std::string_view ANTAGONIST_NAME = "Voskar";

// 3 for "W3" and 'W'; 0 for a streak of the other kind, or none.
int StreakLength(std::string_view streak, char kind) {
    // Stays 0 unless digits follow the letter, because from_chars leaves its target alone when it
    // finds no number. A matching first letter also proves the text is not empty, so data() + 1
    // stays within it.
    int length = 0;
    if (streak.starts_with(kind)) std::from_chars(streak.data() + 1, streak.data() + streak.size(), length);
    return length;
}

int DrawEconomyStrategy() {
    // With rolls from 1 to 100 the shares are 80 regular, 10 without long contracts, 6 very
    // restrictive and 4 restrictive. The limits are cumulative, so the order of the tests matters:
    // 85 fails the first and stops at the second.
    const int roll = RandomExtension::RollD100();
    if (roll <= 80) return SportsTeam::ECONOMY_STRATEGY_REGULAR;
    if (roll <= 90) return SportsTeam::ECONOMY_STRATEGY_NO_LONG_CONTRACT;
    if (roll <= 96) return SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE;
    return SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE;
}

// Only the coach's team has one.
std::shared_ptr<MinorTeam> FarmTeamOf(const SportsTeam& team) {
    DataContainer& store = DataContainer::Instance();
    // Player is tested before its TeamId is read, since there may be no coach yet. Callers must
    // expect null and count it as a payroll of 0.
    return store.Player && store.Player->TeamId == team.id ? store.FindMinorTeam() : nullptr;
}

}  // namespace

const serial::RecordType SportsTeam::RECORD_TYPE =
    serial::RecordType::Of<SportsTeam>("TorvekEngine20.Models.SportsTeam");

SportsTeam::SportsTeam() : id(RandomExtension::GenerateId()) {}

std::string SportsTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return StringExtensions::format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER, city, name);
}

std::string SportsTeam::trigram() const {
    return StringExtensions::ToUpper(StringExtensions::Prefix(city, TRIGRAM_LENGTH));
}

std::shared_ptr<SportsPlayer> SportsTeam::getPlayerById(std::string_view playerId) const {
    return FindById(Roster(), playerId);
}

// The public getPlayerByName comes through this virtual method, so a sport can change the search
// by overriding it. When two players share a name, the first in roster order is returned.
std::shared_ptr<SportsPlayer> SportsTeam::FindPlayerByName(std::string_view playerName) const {
    for (const auto& player : Roster()) {
        if (player->name == playerName) return player;
    }
    return nullptr;
}

std::shared_ptr<SportsPlayer> SportsTeam::FindBestPlayer() const {
    return Rosters::BestRated(Roster());
}

// Nothing is filtered out: entries with a weight of 0 or less stay in the list, behind the real
// needs.
std::vector<TeamNeed> SportsTeam::NeedsByUrgency() const {
    return ListExtensions::OrderByDescending(listTeamNeeds(), &TeamNeed::weight);
}

void SportsTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& player : Roster()) player->addOrRemoveMorale(bonus);
}

void SportsTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& player : Roster()) player->addOrRemoveEnergy(bonus);
}

void SportsTeam::ApplyStadiumBonus(int bonus) {
    ApplyMoraleBonus(bonus);
    ApplyEnergyBonus(bonus);
}

// moneyForFreeAgents subtracts this sum from the budget, so farm team salaries reduce what the
// coach can offer.
double SportsTeam::currentPayroll() const {
    const auto farmTeam = FarmTeamOf(*this);
    return Rosters::CurrentPayroll(Roster()) + (farmTeam ? farmTeam->getCurrentPayroll() : 0);
}

double SportsTeam::nextYearPayroll() const {
    const auto farmTeam = FarmTeamOf(*this);
    return Rosters::NextYearPayroll(Roster()) + (farmTeam ? farmTeam->getNextYearPayroll() : 0);
}

void SportsTeam::SetTeamMoney(double money) {
    teamMoney = std::max(0.0, money);
}

void SportsTeam::AddTrainingPoints(int points) {
    // The sum saturates before the floor is applied, so a huge bonus cannot overflow. From 500
    // points, -700 gives 0, not -200.
    TrainingPoints = std::max(0, AddSaturated(TrainingPoints, points));
}

void SportsTeam::SetPopularity(int newPopularity) {
    // The range is symmetric around 0, so an unpopular club has a negative value.
    popularity = std::clamp(newPopularity, -GameConsts::MAX_FANS_POPULARITY, GameConsts::MAX_FANS_POPULARITY);
}

void SportsTeam::addPopularity(int bonus) {
    // Saturating first keeps an extreme bonus from overflowing int before SetPopularity can clamp
    // it.
    SetPopularity(AddSaturated(popularity, bonus));
}

void SportsTeam::addElo(double bonus) {
    // The bonus becomes an int before it is added, so elo stays whole. Its only bounds are those
    // of int.
    elo = AddSaturated(elo, ToInt(bonus));
}

void SportsTeam::updateStreak(bool win) {
    ++(win ? overallWins : overallLosses);

    const char result = win ? 'W' : 'L';
    // A streak of the other kind counts as 0, so a win turns "W3" into "W4", but "L2" or the
    // initial "/" into "W1".
    streak = result + std::to_string(StreakLength(streak, result) + 1);

    l10 += result;
    l10 += SHARP;
    // Each result takes two characters, so ten fill 20. The eleventh makes 22, and dropping the
    // first two removes the oldest; one cut is enough because each call adds one result.
    if (l10.size() > REMEMBERED_RESULTS * RESULT_LENGTH) l10.erase(0, RESULT_LENGTH);
}

bool SportsTeam::hasAward(int award) const {
    return ListExtensions::Contains(listTeamTitles, award);
}

// Records a game rather than answering a question. hasWon is ignored when hasPlayed is false, and
// the rivalry totals then stay as they are.
void SportsTeam::hasPlayedAgainstRival(bool hasPlayed, bool hasWon) {
    if (!hasPlayed) {
        HasRecentlyWonAgainstRival.reset();
        return;
    }
    HasRecentlyWonAgainstRival = hasWon;
    ++(hasWon ? RivalryWins : RivalryLosses);
}

void SportsTeam::ChangeCoach(const std::string& newCoachName) {
    // The story needs its antagonist, so he is never fired.
    if (coachName.find(ANTAGONIST_NAME) == std::string::npos) coachName = newCoachName;
    // These two steps also run when the coach keeps his place, so his team still draws a strategy
    // and starts rebuilding.
    EconomyStrategy = DrawEconomyStrategy();
    EconomyIsRebuilding = true;
}

void SportsTeam::Fields(serial::Visitor& field) {
    field("id", id);
    field("city", city);
    field("name", name);
    field("color", color);
    field("logo", logo);
    field("conference", conference);
    field("TrainingPoints", TrainingPoints);
    field("coachName", coachName);
    field("coachingStyle", coachingStyle);
    field("teamMoney", teamMoney);
    field("OriginalTeamMoney", OriginalTeamMoney);
    field("streak", streak);
    field("l10", l10);
    field("listTeamTitles", listTeamTitles);
    field("popularity", popularity);
    field("elo", elo);
    field("rivalTeamId", rivalTeamId);
    field("RivalryWins", RivalryWins);
    field("RivalryLosses", RivalryLosses);
    field("HasRecentlyWonAgainstRival", HasRecentlyWonAgainstRival);
    field("overallWins", overallWins);
    field("overallLosses", overallLosses);
    field("draftOrder", draftOrder);
    field("EconomyStrategy", EconomyStrategy);
    field("EconomyIsRebuilding", EconomyIsRebuilding);
    // The same two members again, under capitalised keys, for JSON alone.
    field.JsonOnly("TeamMoney", teamMoney);
    field.JsonOnly("Popularity", popularity);
}

}  // namespace torvek
