/*
 * Checks how a player judges, accepts and serves out contracts, and how age, seasons, All-Star
 * status and titles change him. Contract answers depend on a die, so ChanceOf seeds the entropy
 * source to learn each roll beforehand and turns yes-or-no answers into an exact percentage. The
 * other tests set fields on a plain player and follow him through the calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/util/RandomExtension.h"
#include "platform/Entropy.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

// Replays the die that the player will roll, to find the exact chance that he gives an offer.
int ChanceOf(const SportsPlayer& player, const SportsContract& offer, bool isFreeAgent, bool isOffseason, bool isHard) {
    // Above the highest roll of 100, so the result is 101 if no offer is refused. A result of 100
    // means that only a roll of 100 was refused.
    int lowestRefusedRoll = 101;
    for (int seed = 0; seed < 1500; ++seed) {
        Entropy::Seed(seed);
        const int roll = RandomExtension::NextInt(0, 100);
        // Seeding again makes the player draw the number just seen. This holds only as long as his
        // die is the first thing he draws.
        Entropy::Seed(seed);
        if (!player.EvaluateContractOffer(offer, isFreeAgent, isOffseason, isHard))
            lowestRefusedRoll = std::min(lowestRefusedRoll, roll);
    }
    return lowestRefusedRoll;
}

TEST(SportsPlayer, WeighsAnOfferByMoneyYearsFansAndDifficulty) {
    struct Case {
        double money;
        int years;
        int fans;
        bool isInSeason;
        bool isHard;
        int chance;
    };
    const PlainPlayer player;  // priced 10, wants one year
    // Read each row against the first, which gives 100: 12 fans instead of 50 take off 15, being
    // in season gives back 5, and three years instead of one bring it to 52. At half the money the
    // chance is 30, or 0 in hard mode. The tiny last amount must end at 0 just as no money does.
    for (const Case& c : std::initializer_list<Case>{
             {10, 1, 50, false, false, 100},
             {10, 1, 12, false, false, 85},
             {10, 1, 12, true, false, 90},
             {10, 1, 50, true, true, 65},
             {10, 3, 50, false, false, 52},
             {10, 10, 50, false, false, 100},
             {7, 1, 50, false, false, 74},
             {7, 1, 50, false, true, 4},
             {5, 1, 50, false, false, 30},
             {5, 1, 50, false, true, 0},
             {0, 1, 50, false, false, 0},
             {1e-300, 1, 50, false, false, 0},
         }) {
        // The constructor takes years before money, the reverse of the rows above.
        const SportsContract offer(c.years, c.money, false, false, "team", c.fans);
        EXPECT_EQ(ChanceOf(player, offer, true, !c.isInSeason, c.isHard), c.chance) << c.money << " for " << c.years;
    }
}

TEST(SportsPlayer, GivesNoDiscountOnAnExtension) {
    PlainPlayer player;
    player.greedyness = 0.8;
    // The two offers differ only in the extension flag, which costs 5 points.
    EXPECT_EQ(ChanceOf(player, *Contract(1, 10), false, false, true), 70);
    EXPECT_EQ(ChanceOf(player, *Contract(1, 10, true), false, false, true), 65);
}

TEST(SportsPlayer, SignsTheRichestOfferAndTheLaterOfEqualOnes) {
    PlainPlayer player;
    player.minAskedPriceForContract = 9;
    // Years come first, then money. Two offers pay 12, and the later one, for 8 years, wins
    // although the other is longer.
    player.listOfferedContract = {Contract(9, 12), Contract(9, 11), Contract(8, 12), Contract(1, 9)};

    // EvaluateListOffers picks the contract and acceptContract puts it in force, which also
    // empties the offers and clears the asked price.
    player.acceptContract(player.EvaluateListOffers(true, true, true));

    EXPECT_EQ(player.currentContract->duration, 8);
    EXPECT_TRUE(player.listOfferedContract.empty());
    EXPECT_EQ(player.minAskedPriceForContract, 0);
    EXPECT_EQ(player.morale, 75);
}

TEST(SportsPlayer, NamesHisPriceAfterRefusingSeveralOffers) {
    PlainPlayer player;
    player.greedyness = 1.19;
    // Neither a single refusal nor one beside an extension is enough to make him name a price, so
    // it stays 0.
    for (const auto& offers : {std::vector{Contract(1, 1)}, std::vector{Contract(1, 1, true), Contract(1, 1)}}) {
        player.listOfferedContract = offers;
        EXPECT_EQ(player.EvaluateListOffers(true, true, false), nullptr);
        EXPECT_EQ(player.minAskedPriceForContract, 0);
    }
    player.listOfferedContract = {Contract(1, 1), Contract(1, 0)};
    EXPECT_EQ(player.EvaluateListOffers(true, true, false), nullptr);
    // Two ordinary offers are enough: the price of 10 times 1.19 is 11.9, truncated to 11.
    EXPECT_EQ(player.minAskedPriceForContract, 11);
}

TEST(SportsPlayer, MovesFromFarmContractToExtensionToNone) {
    const auto player = SignedPlayer(1, 3);
    player->currentContract->isMinorTeam = true;
    EXPECT_TRUE(player->isEligibleForExtension());
    // One year is left, but a farm contract does not count as soon expiring.
    EXPECT_FALSE(player->isContractSoonExpiring());

    player->addOneYearToContract();
    EXPECT_TRUE(player->isContractSoonExpiring());
    EXPECT_EQ(player->getNextYearMoneyContract(), 0);

    // An extension waits in nextContract, so the salary is still 3 while next year's is already 8.
    player->acceptContract(Contract(2, 8, true));
    EXPECT_EQ(player->CurrentSalary(), 3);
    EXPECT_EQ(player->getNextYearMoneyContract(), 8);

    // The waiting contract becomes the current one and loses its extension flag.
    player->addOneYearToContract();
    EXPECT_EQ(player->CurrentSalary(), 8);
    EXPECT_FALSE(player->currentContract->isExtension);
    EXPECT_EQ(player->nextContract, nullptr);

    // The extension runs for two years: the first leaves it in force, and the second leaves the
    // player without a contract.
    player->addOneYearToContract();
    EXPECT_EQ(player->CurrentSalary(), 8);
    player->addOneYearToContract();
    EXPECT_EQ(player->currentContract, nullptr);
}

TEST(SportsPlayer, WantsYearsAndRetiresByAge) {
    PlainPlayer player;
    // The ages sit around the steps: 25 and 26, 28 and 29, and 36 and 37, where the wish falls
    // from five years back to one.
    for (const auto& [age, years] : {std::pair{25, 1}, {26, 2}, {28, 2}, {29, 3}, {31, 4}, {33, 5}, {36, 5}, {37, 1}}) {
        player.age = age;
        EXPECT_EQ(player.getYearsWantedForContract(), years) << age;
    }
    player.age = 41;
    EXPECT_TRUE(player.shouldRetireBecauseOfAge(38));
    EXPECT_FALSE(player.shouldRetireBecauseOfAge(42));
    EXPECT_TRUE(player.willSoonRetireBecauseOfAge());
    // A player with a uniqueId is exempt from retirement, whatever his age.
    player.uniqueId = "legend";
    EXPECT_FALSE(player.shouldRetireBecauseOfAge(38));
    EXPECT_FALSE(player.willSoonRetireBecauseOfAge());
}

TEST(SportsPlayer, AgesAfterASeasonButNotAfterAPreseason) {
    PlainPlayer player;
    for (const bool fromPreSeason : {true, false}) {
        player.seasonGames = 8;
        player.InjuryDays = 3;
        player.UpdatePlayerAfterSeason(fromPreSeason);
        // Only the real season adds a year and a rating point. Injuries are healed in both cases,
        // and the 8 games of each add up to 16.
        EXPECT_EQ(player.age, fromPreSeason ? 24 : 25);
        EXPECT_EQ(player.rating, fromPreSeason ? 70 : 71);
        EXPECT_FALSE(player.IsInjured());
    }
    EXPECT_EQ(player.playedGames(), 16);
}

TEST(SportsPlayer, CostsMoreAsAnAllStarUpToTheCap) {
    PlainPlayer player(90, 12);
    player.becomesAllStar();
    EXPECT_EQ(player.GetPlayerPriceForTrade(), 14);
    player.price = 36;
    // The markup grows with the price and stops at 40; a flat 2, as from 12 to 14, would give 38.
    EXPECT_EQ(player.GetPlayerPriceForTrade(), 40);

    player.playerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    player.becomesAllStar();
    // A rookie pays no markup, so the plain 36 is back, while popularity has still risen with both
    // calls.
    EXPECT_EQ(player.GetPlayerPriceForTrade(), 36);
    EXPECT_EQ(player.popularity, 2);
}

TEST(SportsPlayer, HasATitleLabelOnlyWithinTheList) {
    const std::vector<std::string> labels = {"one", "two", "three"};
    PlainPlayer player;
    EXPECT_EQ(player.getTitleLabel(labels), std::nullopt);
    player.addTitle(0);
    EXPECT_EQ(player.getTitleLabel(labels), std::nullopt);
    player.addTitle(3);
    player.addTitle(2);
    EXPECT_EQ(player.getTitleLabel(labels), "three");
    player.addTitle(4);
    // A title of 4 has no entry among three labels and gives none, rather than reading past the
    // end.
    EXPECT_EQ(player.getTitleLabel(labels), std::nullopt);
}

}  // namespace
}  // namespace torvek::test
