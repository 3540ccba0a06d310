/*
 * Checks how a team arranges, fills, pays and ages its roster, and how its minor team takes
 * players in and gives them back. Many tests build a roster from position and rating pairs with
 * TeamOf, call one method and compare the outcome through LineupOf or public fields. Where chance
 * plays a part, a test repeats the call until the event comes or picks a setup with a fixed
 * outcome.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "platform/serial/Serial.h"
#include "tests/support/basketball/Teams.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek {
namespace {

enum { PG, SG, SF, PF, C };
using Lineup = std::vector<std::pair<int, int>>;  // position and rating

const std::vector<std::string> NAMES = {"Abara", "Brandt"};

std::shared_ptr<BasketballTeam> TeamOf(const Lineup& lineup) {
    auto team = test::GeneratedTeam();
    team->ListPlayers.clear();
    for (const auto& [position, rating] : lineup) team->addNewPlayer(test::RatedPlayer(position, rating), false);
    return team;
}

Lineup LineupOf(const BasketballTeam& team) {
    Lineup lineup;
    for (const auto& player : team.ListPlayers) lineup.emplace_back(player->Position, player->GetPlayerRating());
    return lineup;
}

void Sign(BasketballPlayer& player, int years, double salary) {
    player.currentContract = std::make_shared<SportsContract>(years, salary, false, false);
}

TEST(BasketballTeam, OrganizesItsLineup) {
    // Slots 0 to 4 hold the starters from PG to C, and the bench follows by falling rating. In the
    // third case the bench SG of 92 takes the PG slot from an 88. In the fourth the PG of 95 is
    // first on the bench and has no smaller slot, so the C of 95 behind him isn't tried against
    // the PF of 70. In the last the slot before C is index 3, which a list of three doesn't have.
    const struct {
        const char* what;
        Lineup before, after;
    } cases[] = {
        {"the best of each position starts",
         {{C, 70}, {PG, 71}, {PG, 80}, {SF, 72}, {PF, 73}, {SG, 74}, {C, 85}},
         {{PG, 80}, {SG, 74}, {SF, 72}, {PF, 73}, {C, 85}, {PG, 71}, {C, 70}}},
        {"a spare forward plays center",
         {{PG, 80}, {PG, 79}, {SG, 80}, {SF, 80}, {PF, 70}, {PF, 75}},
         {{PG, 80}, {SG, 80}, {SF, 80}, {PF, 75}, {PF, 70}, {PG, 79}}},
        {"a bench star starts one position smaller",
         {{PG, 88}, {SG, 94}, {SG, 92}, {SF, 70}, {PF, 70}, {C, 70}},
         {{SG, 92}, {SG, 94}, {SF, 70}, {PF, 70}, {C, 70}, {PG, 88}}},
        {"only the first bench star is tried",
         {{PG, 96}, {SG, 70}, {SF, 70}, {PF, 70}, {C, 96}, {PG, 95}, {C, 95}},
         {{PG, 96}, {SG, 70}, {SF, 70}, {PF, 70}, {C, 96}, {PG, 95}, {C, 95}}},
        {"a roster too short for the star's slot", {{C, 92}, {C, 93}, {C, 94}}, {{C, 94}, {C, 93}, {C, 92}}},
    };
    for (const auto& [what, before, after] : cases) {
        const auto team = TeamOf(before);
        team->OrganizePositions();
        EXPECT_EQ(LineupOf(*team), after) << what;
    }
}

TEST(BasketballTeam, SwapsOnlyItsOwnPlayers) {
    const auto team = TeamOf({{PG, 70}, {SG, 71}, {SF, 72}});
    team->SwapPlayers(*team->ListPlayers[0], *team->ListPlayers[2]);
    // The throw must come before anything moves: the check below expects the first swap and
    // nothing else.
    EXPECT_THROW(team->SwapPlayers(*team->ListPlayers[0], *test::GeneratedPlayer()), std::runtime_error);
    EXPECT_EQ(LineupOf(*team), (Lineup{{SF, 72}, {SG, 71}, {PG, 70}}));
}

TEST(BasketballTeam, BuildsItsOffenseAroundAStar) {
    // The SF of 89 is there to be outranked by the 90. The first entry spells out std::pair
    // because the braced ones take their type from it.
    for (const auto& [position, offense] : {std::pair(PG, 6), {SG, 6}, {SF, 7}, {PF, 4}, {C, 4}}) {
        const auto team = TeamOf({{SF, 89}, {position, 90}});
        team->ChangeStrategy();
        EXPECT_EQ(team->MainOffenseStrategy, offense) << position;
    }
}

TEST(BasketballTeam, NeedsFollowTheRatingAtEachPosition) {
    const auto team = TeamOf({{PG, 80}, {PG, 80}, {SG, 70}, {C, 80}, {C, 81}, {C, 83}});
    const auto weights = [&] {
        std::vector<double> result;
        for (const TeamNeed& need : team->listTeamNeeds()) result.push_back(need.weight);
        return result;
    };
    // A weight is 2 less a hundredth of the ratings at the position: two PG of 80 give 2 - 1.6 =
    // 0.4, the empty SF keeps 2, and three C with 244 in total fall to -0.44.
    EXPECT_EQ(weights(), (std::vector{0.4, 1.3, 2.0, 2.0, -0.44}));
    EXPECT_EQ(team->GetProjectedWins(), 79);

    while (team->ListPlayers.size() < 15) team->AddRandomPlayer(NAMES, PF);
    // At 15 players a filled position drops to 0, even the SG that stood at 1.3. SF is still empty
    // and stays at 2.
    EXPECT_EQ(weights(), (std::vector<double>{0, 0, 2, 0, 0}));
}

TEST(BasketballTeam, ThePoolOutgrowsTheJerseysAndRemembersFormerClubs) {
    BasketballTeam pool(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, "");
    std::set<int> jerseys;
    for (int i = 0; i < 98; ++i) jerseys.insert(pool.AddRandomPlayer(NAMES, SF)->JerseyNumber);
    EXPECT_EQ(jerseys.size(), 98u);

    const auto club = test::GeneratedTeam();
    const auto player = club->ListPlayers.front();
    const int jersey = player->JerseyNumber;
    pool.addNewPlayer(player, false);
    // The deep copy stands for the player just added, so it is turned away: 98 + 1 makes 99, not
    // 100.
    pool.addNewPlayer(serial::DeepCopy(player), false);

    EXPECT_EQ(pool.ListPlayers.size(), 99u);
    EXPECT_EQ(player->JerseyNumber, jersey);
    EXPECT_EQ(player->lastTeamId, club->id);
}

TEST(BasketballTeam, IsGeneratedFromCopiesOfItsCitysPlayersButNeverFromTheLegends) {
    const auto local = test::GeneratedPlayer(SF, SportsPlayer::PLAYER_LEVEL_ALL_STAR, "Local");
    // The same player is listed under the city and under the free agents' name, so the two teams
    // below differ in the key they look up.
    const BasketballRostersByCity rosters = {{"Northgate", {local}}, {SportsTeam::FREE_AGENTS_NAME, {local}}};

    BasketballTeam team("Northgate", "Herons", "");
    team.GenerateTeam(NAMES, rosters);
    EXPECT_EQ(team.ListPlayers.size(), 12u);
    EXPECT_EQ(team.teamMoney, team.currentPayroll() + 5);
    const auto copy = team.getPlayerByName("Local");
    ASSERT_TRUE(copy);
    EXPECT_GE(copy->currentContract->duration, 3);
    // The price is capped at 25: a price of 18 is paid in full, one of 30 gives 25.
    EXPECT_EQ(copy->CurrentSalary(), std::min(25, copy->GetPlayerPrice()));
    // Still no contract here, so the team signed a copy and the shared rosters stay as they were.
    EXPECT_FALSE(local->currentContract);

    BasketballTeam cheat(SportsTeam::FREE_AGENTS_NAME, "Herons", "");
    cheat.GenerateTeam(NAMES, rosters);
    EXPECT_FALSE(cheat.getPlayerByName("Local"));
}

TEST(BasketballTeam, FillsUpWithRookiesOfTheLeaguesGender) {
    BasketballTeam team;
    team.FillEmptyPlayerSpots(NAMES, SportsPlayer::GENDER_MALE);
    // The first call has already filled the roster to 10, so this one finds no spot for a woman.
    team.FillEmptyPlayerSpots(NAMES, SportsPlayer::GENDER_FEMALE);

    EXPECT_EQ(team.ListPlayers.size(), 10u);
    for (const auto& player : team.ListPlayers) {
        EXPECT_TRUE(player->IsRookie() && player->Gender == SportsPlayer::GENDER_MALE);
    }
}

TEST(BasketballTeam, OffersExtensionsToItsExpiringStars) {
    const auto team = TeamOf({{PG, 85}, {SG, 99}, {SF, 84}, {PF, 95}});
    for (const auto& player : team->ListPlayers) Sign(*player, 1, 10);
    // The PF has the rating but two years left, so he isn't expiring. The SF fails on the rating:
    // 84 gets no offer where 85 does.
    Sign(*team->ListPlayers[3], 2, 10);
    team->teamMoney = 140;
    team->OffersExtensionToBestPlayers();

    std::vector<double> offers;
    for (const auto& player : team->ListPlayers) {
        const auto offer = player->getContractOfferedByTeam(team->id);
        offers.push_back(offer && offer->isExtension ? offer->money : 0);
    }
    EXPECT_EQ(offers, (std::vector<double>{16, 19, 0, 0}));  // his price, then 15 % of 130
}

TEST(BasketballTeam, AnUnextendedPlayerSometimesComplains) {
    struct Inbox : test::SilentPostman {
        void sendContractExpiringMessage(const SportsTeam&, const SportsPlayer& player) override { from = player.id; }
        std::string from;
    } inbox;
    const auto team = TeamOf({{PG, 80}, {SG, 80}});
    Sign(*team->ListPlayers[0], 2, 10);
    Sign(*team->ListPlayers[1], 1, 10);

    // The complaint is down to chance, so the days repeat until the first mail. Stopping there
    // keeps the loss of morale to one complaint, which the exact 34 relies on.
    for (int day = 0; day < 1000 && inbox.from.empty(); ++day) team->SendMessagesForExpiringContract(inbox);

    EXPECT_EQ(inbox.from, team->ListPlayers[1]->id);
    EXPECT_EQ(team->ListPlayers[1]->morale, 34);
}

TEST(BasketballTeam, VeteransLastLongerWithTheCoachAndLegendsLongest) {
    const auto team = TeamOf({{PG, 70}, {SG, 70}, {SF, 70}, {PF, 70}});
    // A copy, because RetireOldPlayers takes players out of the team's own list and the indexes
    // would shift.
    const BasketballPlayerList players = team->ListPlayers;
    players[0]->age = 37;
    players[1]->age = 38;
    players[2]->age = 42;
    players[3]->age = 44;
    players[3]->uniqueId = "legend";

    // With true, 38 stays and 42 goes; with false, 38 goes and 37 stays. The player of 44 stays
    // both times because his uniqueId is set.
    EXPECT_EQ(team->RetireOldPlayers(true), BasketballPlayerList{players[2]});
    EXPECT_EQ(team->RetireOldPlayers(false), BasketballPlayerList{players[1]});
    EXPECT_EQ(team->ListPlayers, (BasketballPlayerList{players[0], players[3]}));
}

TEST(BasketballTeam, SurvivesASave) {
    const auto team = test::GeneratedTeam();
    team->SecondQuarterRotationStrategy = BasketballTeam::RotationStrategy::MakeRookiesPlay;
    const auto loaded = serial::FromBinary<std::shared_ptr<BasketballTeam>>(serial::ToBinary(team));

    EXPECT_EQ(LineupOf(*loaded), LineupOf(*team));
    EXPECT_EQ(loaded->GetRotationStrategyForQuarter(2), team->SecondQuarterRotationStrategy);
    EXPECT_EQ(serial::ToJson(loaded), serial::ToJson(team));
}

TEST(BasketballMinorTeam, APlayerSentDownStaysOnTheCoachsPayrollAlone) {
    const auto team = test::GeneratedTeam();
    const auto rival = test::GeneratedTeam();
    const auto player = team->ListPlayers.front();
    Sign(*player, 2, 10);
    player->listOfferedContract.push_back(std::make_shared<SportsContract>());
    const auto payrolls = [&] {
        return std::vector{team->currentPayroll(), team->nextYearPayroll(), rival->currentPayroll()};
    };
    // Taken before the move. The payroll methods aren't handed the farm, so equal sums afterwards
    // mean that the coach's team counts the farm's contracts itself and the rival doesn't.
    const auto before = payrolls();
    DataContainer& store = DataContainer::Instance();
    store.Player = std::make_shared<PlayerProfile>();
    store.Player->TeamId = team->id;
    const auto farm = store.getMinorTeam<BasketballMinorTeam>();

    farm->AddPlayerToMinorTeam(*rival, *player);
    EXPECT_TRUE(farm->ListPlayers.empty());
    farm->AddPlayerToMinorTeam(*team, *player);
    EXPECT_EQ(farm->GetPlayerById(player->id), player);
    EXPECT_FALSE(team->getPlayerById(player->id));
    EXPECT_TRUE(player->listOfferedContract.empty());
    EXPECT_EQ(payrolls(), before);

    farm->RecallPlayerFromMinorTeam(*team, *player);
    EXPECT_EQ(team->ListPlayers.back(), player);
    EXPECT_TRUE(farm->ListPlayers.empty());
}

TEST(BasketballMinorTeam, GivesTheFirstReasonToKeepAPlayerUp) {
    const auto team = test::GeneratedTeam();
    BasketballPlayer& player = *team->ListPlayers.front();
    const auto refusal = [&](std::string_view favoriteId) {
        return BasketballMinorTeam::GetSendDownRefusal(*team, player, favoriteId).value_or("");
    };

    // The steps below keep the earlier reasons in place and add one that ranks higher: favorite,
    // then size limit, then international contract. Eleven players let one go, ten don't.
    // Shrinking drops players from the back, so the reference to the front one stays valid.
    team->ListPlayers.resize(11);
    EXPECT_EQ(refusal(""), "");
    EXPECT_EQ(refusal(player.id), "favorite_player_minor_team_error");
    team->ListPlayers.resize(10);
    EXPECT_EQ(refusal(player.id), "minor_team_limit_error");
    player.currentContract->isInternational = true;
    EXPECT_EQ(refusal(player.id), "minor_team_international_error");
}

TEST(BasketballMinorTeam, TenPlayersAlwaysWinAndRest) {
    const auto team = test::GeneratedTeam();
    BasketballMinorTeam farm;
    test::SilentPostman inbox;
    // Sending a player down removes him from the team, so back() is someone else each time.
    for (int i = 0; i < 10; ++i) farm.AddPlayerToMinorTeam(*team, *team->ListPlayers.back());
    BasketballPlayer& player = *farm.ListPlayers.front();
    player.energy = 0;
    player.InjuryDays = 60;

    // With ten players the result isn't left to chance. A game also takes a day off an injury: 60
    // - 50 leaves 10.
    for (int game = 0; game < 50; ++game) EXPECT_TRUE(farm.handleMinorTeam(*team, false, inbox));
    EXPECT_EQ(farm.Wins, 50);
    EXPECT_EQ(player.energy, 100);
    EXPECT_EQ(player.InjuryDays, 10);

    const int age = player.age;
    farm.UpgradeTeamAfterSeason(true);
    EXPECT_EQ(farm.Wins, 0);
    EXPECT_EQ(player.age, age + 1);
}

}  // namespace
}  // namespace torvek
