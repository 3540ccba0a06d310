/*
 * Checks the calendar rules of a season, its playoff ranking, the price of training and a full
 * round trip through the serializer. The small tests set fields directly and ask one question,
 * while the last builds teams whose players are referenced from several places and compares the
 * loaded graph.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/serial/Serial.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

TEST(Season, OpensTheDraftForFourDays) {
    PlainSeason season;
    // Open on days 60 to 63; 59 and 64 are the nearest closed days.
    for (const auto& [day, isOpen] : {std::pair{59, false}, {60, true}, {64, false}, {63, true}}) {
        season.currentDay = day;
        EXPECT_EQ(season.isDraftOpen(), isOpen) << day;
    }
    // The day is still 63, so it is the finished draft alone that closes it.
    season.setHasDraftedPlayers(true);
    EXPECT_FALSE(season.isDraftOpen());
}

TEST(Season, ClosesTradesAtTheDeadlineAndEarlyInTheOffseason) {
    PlainSeason season;
    // In the season day 45 is the first closed one. In the offseason currentDay no longer counts:
    // trades are closed on offseason day 3 and open on day 4.
    for (const auto& [day, isOffseason, offseasonDay, areOpen] :
         {std::tuple{44, false, 0, true}, {45, false, 0, false}, {10, true, 3, false}, {10, true, 4, true}}) {
        season.currentDay = day;
        season.isOffseason = isOffseason;
        season.offseasonDay = offseasonDay;
        EXPECT_EQ(season.areTradesOpen(), areOpen) << day << " " << offseasonDay;
    }
}

TEST(Season, RanksPlayoffTeamsUntilItRestarts) {
    PlainSeason season;
    season.listPlayoffsTeamIds = {"a", "b", "c"};
    season.listPlayoffsFinaleTeamIds = {"a", "b"};
    season.playoffsChampionTeamId = "b";
    season.AddPlayerToHallOfFame("a", SignedPlayer(1, 1));
    // The champion is 1, the other finalist 2, any other playoff team 3, and a team outside the
    // playoffs -1.
    for (const auto& [teamId, rank] : {std::pair{"a", 2}, {"b", 1}, {"c", 3}, {"d", -1}}) {
        EXPECT_EQ(season.getTeamPlayoffsRanking(teamId), rank);
    }

    season.restartSeason();
    EXPECT_EQ(season.getTeamPlayoffsRanking("b"), -1);
    // The restart clears the playoffs but keeps the Hall of Fame.
    EXPECT_EQ(season.mapHallOfFame.at("a").size(), 1u);
}

TEST(Season, ChargesMoreForEachTrainingButNeverIntoDebt) {
    PlainSeason season;
    PlainTeam team;
    PlainPlayer player;
    // The second training costs 150 and the third 200. The fourth takes the last 50 and stops at
    // 0, yet still adds its bonus.
    for (const int pointsLeft : {400, 250, 50, 0}) {
        season.TrainPlayer(player, team);
        EXPECT_EQ(team.TrainingPoints, pointsLeft);
    }
    EXPECT_EQ(player.TrainingBonus, 4);
}

TEST(Season, SurvivesASaveWithItsTeamsAndPlayers) {
    const auto season = std::make_shared<PlainSeason>();
    const auto star = SignedPlayer(2, 12.5, 91);
    season->AddTeam("west");
    PlainTeam& team = season->AddTeam("east", 1, 3, 1);
    team.players = {SignedPlayer(1, 1), star};
    team.hasPlayedAgainstRival(true, false);
    season->tradeBlock["east"] = {star->id};
    season->AddPlayerToHallOfFame("east", star);

    const auto loaded = serial::FromBinary<std::shared_ptr<Season>>(serial::ToBinary(season));

    // Comparing the JSON covers the fields, but not whether two references lead to one object; the
    // checks below do that.
    EXPECT_EQ(serial::ToJson(loaded), serial::ToJson(season));
    const auto loadedTeam = loaded->GetPlayerTeamById(star->id);
    ASSERT_EQ(loadedTeam, loaded->getTeamById("east"));
    // The star is on the roster and in the Hall of Fame, and must load as one object, not as two
    // copies.
    EXPECT_EQ(loadedTeam->getBestPlayer(), loaded->mapHallOfFame.at("east").at(0));
    // shared_from_this throws unless a shared_ptr owns the loaded player.
    EXPECT_EQ(loadedTeam->getBestPlayer()->shared_from_this()->CurrentSalary(), 12.5);
    EXPECT_EQ(loadedTeam->HasRecentlyWonAgainstRival, false);
    // No game against the rival is not the same as a lost one: the optional stays empty here and
    // holds false for the other team.
    EXPECT_EQ(loaded->getTeamById("west")->HasRecentlyWonAgainstRival, std::nullopt);
    EXPECT_EQ(loaded->getTeamStatsById("east")->percentage(), 0.75);
}

}  // namespace
}  // namespace torvek::test
