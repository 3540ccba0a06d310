/*
 * Runs the farm team's economy on three lists whose lengths are the levels owned. For a purchase
 * or a payout, the list's length is set as Count in a copy of the catalogue's generator, and that
 * copy gives the price or the income. Fans pay for fan and money levels, and money pays for
 * training levels. The players come from the subclass through Roster, on which the payrolls and
 * the look-up by id rely.
 */
#include "engine/core/model/MinorTeam.h"

#include <utility>

#include "engine/core/model/Rosters.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// The caller chooses the currency by passing Fans or Money as the balance. The generator is a copy
// made before the purchase, so its price is that of the level about to be bought.
bool BuyLevel(const IdleGeneratorsData& generatorsData, int revenueType, std::vector<int>& levels, double& balance) {
    const IdleGenerator generator = MinorTeam::getGeneratorForRevenueType(generatorsData, levels, revenueType);
    const int price = generator.getNextLevelPrice();
    // Both tests come before any change, so a refusal leaves the list and the balance alone. A
    // balance equal to the price is enough, while a Count of 10 with a maxLevel of 10 is refused.
    if (generator.Count >= generator.maxLevel || balance < price) return false;
    levels.push_back(0);
    balance -= price;
    return true;
}

// An empty list gives a Count of 0 and so no income.
double Income(const IdleGeneratorsData& generatorsData, int revenueType, const std::vector<int>& levels) {
    return MinorTeam::getGeneratorForRevenueType(generatorsData, levels, revenueType).getRevenuePerClick();
}

}  // namespace

std::shared_ptr<SportsPlayer> IMinorTeam::GetPlayerById(std::string_view playerId) const {
    return FindById(Roster(), playerId);
}

const serial::RecordType MinorTeam::RECORD_TYPE = serial::RecordType::Of<MinorTeam>("TorvekEngine20.Models.MinorTeam");

MinorTeam::MinorTeam(std::string name, std::string color)
    : id(RandomExtension::GenerateId()), Name(std::move(name)), Color(std::move(color)) {}

void MinorTeam::Found(const std::vector<TeamName>& listTeamNames, const std::vector<torvek::City>& listCities,
                      const std::vector<std::string>& listLastNames) {
    // One draw serves both name and logo, so that the two belong together.
    const TeamName teamName = ListExtensions::Sample(listTeamNames);
    Name = teamName.name;
    Logo = teamName.logo;
    // Only the colour is taken from the drawn city; City itself is not set here.
    Color = ListExtensions::Sample(listCities).color;
    CoachName = ListExtensions::Sample(listLastNames);
    // One entry means a Count of 1, so fans come in from the first game on.
    ListFansGenerators = {0};
}

std::string MinorTeam::GetTeamCompleteName(const SportsTeam& team) const {
    return StringExtensions::format(SportsTeam::TEAM_NAME_FORMATTER, City.empty() ? team.city : City, Name);
}

double MinorTeam::WinningPercentage() const {
    return Ratio(Wins, Wins + Losses);
}

double MinorTeam::getCurrentPayroll() const {
    return Rosters::CurrentPayroll(Roster());
}

double MinorTeam::getNextYearPayroll() const {
    return Rosters::NextYearPayroll(Roster());
}

// Only the record starts again; fans, money and levels carry over.
void MinorTeam::UpgradeTeamAfterSeason(bool /*isPreseason*/) {
    Wins = 0;
    Losses = 0;
}

IdleGenerator MinorTeam::getGeneratorForRevenueType(const IdleGeneratorsData& generatorsData,
                                                    const std::vector<int>& listGenerators, int revenueType) {
    // Count is set on a copy, which leaves the shared catalogue at 0.
    IdleGenerator generator = Require(generatorsData.getGeneratorByRevenueType(revenueType), "generator");
    generator.Count = static_cast<int>(listGenerators.size());
    return generator;
}

// Income depends on the levels and not on the balances, so the order of the bookings does not
// matter. Training points are not stored here: the caller has to credit the returned value.
int MinorTeam::generatePoints(const IdleGeneratorsData& generatorsData) {
    Fans += Income(generatorsData, REVENUE_TYPE_FANS, ListFansGenerators);
    Money += Income(generatorsData, REVENUE_TYPE_MONEY, ListMoneyGenerators);
    return ToInt(Income(generatorsData, REVENUE_TYPE_TRAINING, ListTrainingPointsGenerators));
}

bool MinorTeam::addFanGenerator(const IdleGeneratorsData& generatorsData) {
    return BuyLevel(generatorsData, REVENUE_TYPE_FANS, ListFansGenerators, Fans);
}

// Money levels are paid for in fans, not in money.
bool MinorTeam::addMoneyGenerator(const IdleGeneratorsData& generatorsData) {
    return BuyLevel(generatorsData, REVENUE_TYPE_MONEY, ListMoneyGenerators, Fans);
}

bool MinorTeam::addTrainingGenerator(const IdleGeneratorsData& generatorsData) {
    return BuyLevel(generatorsData, REVENUE_TYPE_TRAINING, ListTrainingPointsGenerators, Money);
}

void MinorTeam::Fields(serial::Visitor& field) {
    field("id", id);
    field("Name", Name);
    field("City", City);
    field("Color", Color);
    field("Logo", Logo);
    field("CoachName", CoachName);
    field("Wins", Wins);
    field("Losses", Losses);
    field("Fans", Fans);
    field("Money", Money);
    field("ListFansGenerators", ListFansGenerators);
    field("ListMoneyGenerators", ListMoneyGenerators);
    field("ListTrainingPointsGenerators", ListTrainingPointsGenerators);
}

}  // namespace torvek
