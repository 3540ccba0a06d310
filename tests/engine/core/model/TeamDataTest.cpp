/*
 * Checks the data that ships with the game, read through DataContainer, for properties the rest of
 * the game can build on. Cities must agree with the other lists: each one's logo has to be among
 * the free ones and its color among the listed codes. The remaining tests cover last names and
 * idle generators.
 */
#include <array>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/TeamData.h"

namespace torvek::test {
namespace {

TEST(TeamData, ShipsEnoughCitiesAndNamesForAnyLeague) {
    const TeamData& data = DataContainer::Instance().getTeamData();
    std::set<std::string> freeLogos;
    std::set<std::string> allLogos;
    for (const TeamName& entry : data.listTeamNames) {
        EXPECT_TRUE(allLogos.insert(entry.logo).second) << entry.name;
        EXPECT_EQ(entry.isLocked, entry.LogoPrice > 0) << entry.name;
        if (!entry.isLocked) freeLogos.insert(entry.logo);
    }
    EXPECT_GE(freeLogos.size(), 30u);
    EXPECT_GT(allLogos.size(), freeLogos.size());

    std::array<int, 2> citiesByConference{};
    for (const City& city : data.listCities) {
        // Conferences are 0 and 1; at() throws for another value, where a plain index would write
        // outside the array.
        ++citiesByConference.at(city.conference);
        EXPECT_FALSE(city.IsCustom());
        // A city whose logo carried a price would fail here, since freeLogos holds unlocked
        // entries only.
        EXPECT_TRUE(freeLogos.contains(city.logo)) << city.name;
        EXPECT_THAT(data.listColors, testing::Contains(testing::Field(&TeamColor::code, city.color))) << city.name;
    }
    EXPECT_THAT(citiesByConference, testing::Each(testing::Ge(18)));

    EXPECT_EQ(data.getLogoFromTeamName("FOXES"), "foxes");
    EXPECT_EQ(data.getLogoFromTeamName("Nobodies"), "");
}

TEST(TeamData, ShipsDistinctLastNamesNoneOfThemTheAntagonists) {
    const auto& names = DataContainer::Instance().getListLastNames();
    EXPECT_GE(names.size(), 1500u);
    // The set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    EXPECT_THAT(names, testing::Each(testing::Not(testing::HasSubstr("Voskar"))));
}

TEST(TeamData, ShipsAGeneratorOfEachKindThatEarns) {
    const IdleGeneratorsData& data = DataContainer::Instance().GetIdleGeneratorsData();
    for (const int type :
         {MinorTeam::REVENUE_TYPE_TRAINING, MinorTeam::REVENUE_TYPE_MONEY, MinorTeam::REVENUE_TYPE_FANS}) {
        EXPECT_GE(MinorTeam::getGeneratorForRevenueType(data, {0}, type).getRevenuePerClick(), 1);
    }
}

}  // namespace
}  // namespace torvek::test
