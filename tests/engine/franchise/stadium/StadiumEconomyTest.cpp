/*
 * Plays whole seasons against the real stadium data to check that prices and revenues stay in
 * balance. A simulated coach builds shops and hosts games until the stadium can be extended, the
 * other stadiums grow through Host alone, and limits on the number of games catch a catalogue that
 * is too stingy or too generous.
 */
#include <set>

#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/stadium/StadiumOffice.h"
#include "tests/engine/franchise/stadium/StadiumFixture.h"

// The shipped catalogue, played through.
namespace torvek {
namespace {

constexpr int HOME_GAMES_A_SEASON = 41;
// Caps a run at 820 games, so a stadium that never extends fails the test instead of looping
// forever.
constexpr int PATIENCE = 20 * HOME_GAMES_A_SEASON;

class StadiumEconomyTest : public test::StadiumFixture {
protected:
    // A sensible coach builds the shop that earns its price back soonest, if it will before the extension comes.
    void BuildSensibly(Stadium& stadium) {
        const auto gamesToPayBack = [&](const StadiumOffice::ShopOffer& offer) {
            return offer.price / engine.StadiumData.ListGenerators.at(offer.shop->Level).initialRevenue;
        };
        // The floor of 1 avoids a division by zero while no shop earns money. If 6000 is missing
        // at 300 a game, the extension is 20 games away, and a shop that needs 21 to pay back is
        // passed over.
        const double income = std::max(1.0, engine.GetMoneyMadeForGame(engine.GetListStadiumShops(stadium)));
        const double gamesToExtension = (stadium.GetExtensionPrice() - stadium.Money) / income;
        const auto offers = ListExtensions::OrderBy(StadiumOffice::ListShopOffers(stadium, false), gamesToPayBack);
        for (const auto& offer : offers) {
            if (offer.price > stadium.Money || gamesToPayBack(offer) > gamesToExtension) continue;
            if (StadiumOffice::CheckNewShop(stadium) == StadiumOffice::Outcome::NoFreeSpot)
                engine.BuyExtraSpot(stadium);
            StadiumOffice::Build(stadium, *offer.shop);
            return;
        }
    }
};

TEST_F(StadiumEconomyTest, TheCatalogueFillsEverySizeAndOpensCheaply) {
    std::set<int> ids;
    for (const StadiumShop& shop : engine.StadiumData.ListShops) {
        EXPECT_TRUE(ids.insert(shop.Id).second) << shop.Name;
        // Level serves as an index into ListGenerators, so a shop must stay below its size.
        EXPECT_LT(shop.Level, shop.IsDecoration() ? 1 : std::ssize(engine.StadiumData.ListGenerators)) << shop.Name;
    }

    Stadium& stadium = StadiumOf(0);
    EXPECT_LE(StadiumOffice::ListShopOffers(stadium, false).back().price + StadiumOffice::ListEvents().front()->Price,
              stadium.Money);

    stadium.UnlockedShopsSpots = Stadium::GetMaxUnlockableSpots();
    // The loop leaves Size one above MAX_SIZE, so the stadium should not be used after it.
    for (; stadium.Size <= Stadium::MAX_SIZE; ++stadium.Size) {
        EXPECT_GE(std::ssize(engine.GetBuildable(stadium, false)), stadium.GetMaxShopsCount());
    }
}

TEST_F(StadiumEconomyTest, ASensibleCoachExtendsWithinTwoSeasonsAndKeepsGrowing) {
    Stadium& stadium = StadiumOf(0);
    // The same stadium goes on from round to round, so each number limits one further extension: 2
    // seasons are 82 games, 5 are 205.
    for (const int seasonsAllowed : {2, 3, 5, 4}) {
        int games = 0;
        for (; !StadiumOffice::Extend(stadium) && games < PATIENCE; ++games) {
            BuildSensibly(stadium);
            Host(stadium);
        }
        SCOPED_TRACE(stadium.Size);
        EXPECT_GT(games, HOME_GAMES_A_SEASON);
        EXPECT_LE(games, seasonsAllowed * HOME_GAMES_A_SEASON);
    }
}

TEST_F(StadiumEconomyTest, NoComputerTeamIsLeftBehind) {
    HomeGame game;
    game.shouldBuild = true;
    const StadiumList stadiums = engine.StadiumContainer->GetListStadiums();
    const auto countExtendedAfter = [&](int seasons) {
        for (int i = 0; i < seasons * HOME_GAMES_A_SEASON; ++i) {
            for (const auto& stadium : stadiums) Host(*stadium, game);
        }
        return std::ranges::count_if(stadiums, [](const auto& stadium) { return stadium->Size > 0; });
    };
    EXPECT_EQ(countExtendedAfter(1), 0);
    // The count goes on from the season already played, which gives the teams four seasons in
    // total.
    EXPECT_EQ(countExtendedAfter(3), std::ssize(stadiums));
}

}  // namespace
}  // namespace torvek
