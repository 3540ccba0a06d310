/*
 * Checks what a coach may do with his stadium: build, buy a spot, extend, book an event, rename it
 * and compare its rank. The tests bring the money to the exact sum where an answer changes from
 * refusal to consent. Host plays the next home game, which frees the stadium for another building
 * or event. Restarts between the steps show that an accepted action has been saved.
 */
#include "engine/franchise/stadium/StadiumOffice.h"
#include "tests/engine/franchise/stadium/StadiumFixture.h"

namespace torvek {
namespace {

using namespace StadiumOffice;
using testing::ElementsAre;

class StadiumOfficeTest : public test::StadiumFixture {
protected:
    void SetUp() override { UseRoundCatalogue(); }

    const StadiumEvent& EventOf(StadiumEvent::EventType type) {
        return *std::ranges::find(engine.StadiumData.ListEvents, type, &StadiumEvent::type);
    }
};

TEST_F(StadiumOfficeTest, OneThingIsBuiltBetweenTwoHomeGames) {
    Stadium& stadium = StadiumOf(0);
    stadium.Money = 4;
    // Shop 100 costs 40. Shop 200 is refused for its size before its cost of 400 matters. Shop 0
    // takes exactly the 4 in hand, so for a shop the bare price is enough.
    EXPECT_EQ(Build(stadium, Shop(100)), Outcome::NotEnoughMoney);
    EXPECT_EQ(Build(stadium, Shop(200)), Outcome::NotOnOffer);
    EXPECT_EQ(Build(stadium, Shop(0)), Outcome::Done);
    EXPECT_EQ(CheckNewShop(stadium), Outcome::AlreadyBuilding);
    EXPECT_EQ(Build(stadium, Shop(1)), Outcome::AlreadyBuilding);
    EXPECT_THAT(news->posts, ElementsAre("New at Team 0 Stadium"));

    career.data.RestartGame();
    EXPECT_EQ(StadiumOf(0).Money, 0);
    Host(StadiumOf(0));
    EXPECT_EQ(Build(StadiumOf(0), Shop(0)), Outcome::NotOnOffer);
    EXPECT_EQ(CheckNewShop(StadiumOf(0)), Outcome::Done);

    const auto offers = ListShopOffers(StadiumOf(0), false);
    // Levels 0 and 1 have twenty shops each, and shop 0 is already built, which leaves 39. The
    // last offer is of level 0 and costs 4 * 2 = 8.
    ASSERT_EQ(offers.size(), 39);
    EXPECT_EQ(offers.front().shop->Id, 119);
    EXPECT_EQ(offers.back().price, 8);

    career.socket->isGameInProgress = true;
    EXPECT_EQ(CheckNewShop(StadiumOf(0)), Outcome::GameInProgress);
    EXPECT_EQ(CheckNewEvent(StadiumOf(0)), Outcome::GameInProgress);
}

TEST_F(StadiumOfficeTest, AFullStadiumTakesDecorationsSpotsAndAnExtension) {
    Stadium& stadium = StadiumOf(0);
    for (int id = 100; id < 110; ++id) stadium.ListShops.push_back(id);
    // Ten shops fill size 0, but a decoration needs no spot. It costs 50 and leaves 2, which
    // equals the price of a spot.
    stadium.Money = 52;
    EXPECT_EQ(CheckNewShop(stadium), Outcome::NoFreeSpot);
    EXPECT_EQ(Build(stadium, Shop(0)), Outcome::NoFreeSpot);
    EXPECT_EQ(Build(stadium, Shop(900)), Outcome::Done);
    EXPECT_FALSE(BuyExtraSpot(stadium));  // it takes more than the price

    Host(stadium);
    stadium.Money = 710;
    // The condition buys the spot before the body fills it. Five spots at 2 each take 710 down to
    // 700 and a sixth is refused, so the loop ends with 15 shops and a sum that just misses the
    // extension.
    for (int id = 110; id < 120 && BuyExtraSpot(stadium); ++id) stadium.ListShops.push_back(id);
    EXPECT_EQ(engine.CountShops(stadium), 15);
    EXPECT_EQ(CheckNewShop(stadium), Outcome::NoSpotLeftToBuy);
    EXPECT_FALSE(Extend(stadium));

    stadium.Money = 701;
    EXPECT_TRUE(Extend(stadium));
    career.data.RestartGame();
    EXPECT_EQ(StadiumOf(0).Size, 1);

    StadiumOf(0).Size = Stadium::MAX_SIZE;
    // With this much money the refusal can come only from the size.
    StadiumOf(0).Money = 1e9;
    EXPECT_FALSE(Extend(StadiumOf(0)));
}

TEST_F(StadiumOfficeTest, AnEventIsNamedByTheCoachOrForHim) {
    using enum StadiumEvent::EventType;
    career.CoachTeam().Roster().front()->name = "Okoro";
    const IStringProvider& strings = career.data.GetStringProvider();
    const struct {
        StadiumEvent::EventType type;
        std::string typed;
        std::vector<std::string> names;
    } cases[] = {
        {TYPE_CONCERT, "The Typists", {"The Typists"}},
        {TYPE_CONCERT, "", strings.getStringArray("stadium_event_concert_bands")},
        {TYPE_MOVIE, "", strings.getStringArray("stadium_event_movies")},
        {TYPE_PLAYER_PROMO, "", {"Okoro Poster"}},
        {TYPE_RETRO, "Ignored", {"Throwback Night"}},
    };
    for (const auto& c : cases) {
        const StadiumEvent& event = EventOf(c.type);
        // One below the price is refused and the price itself accepted. The second booking fails
        // because an event is already waiting.
        StadiumOf(0).Money = event.Price - 1;
        EXPECT_EQ(BookEvent(StadiumOf(0), event, c.typed), Outcome::NotEnoughMoney);
        StadiumOf(0).Money = event.Price;
        ASSERT_EQ(BookEvent(StadiumOf(0), event, c.typed), Outcome::Done);
        EXPECT_EQ(BookEvent(StadiumOf(0), event, c.typed), Outcome::NotOnOffer);

        career.data.RestartGame();
        EXPECT_THAT(c.names, testing::Contains(StadiumOf(0).UpcomingEvent->EventAttractionName));
        // The name goes onto the stadium's own event. The catalogue entry serves later bookings
        // too, as the two concert rows show, and must stay as it was.
        EXPECT_EQ(event.EventAttractionName, "");
        // The game uses up the event; without it the next row could not book.
        Host(StadiumOf(0));
    }
}

// A quote or a slash is refused, never dropped without a word; the rest is measured in characters.
TEST_F(StadiumOfficeTest, ANameWithAQuoteOrASlashIsRefusedAndTheRestIsMeasuredInCharacters) {
    for (const std::string& typed :
         std::vector<std::string>{R"("é/\)", " /a", "<b>Bold</b>", "Dome \"X\"", std::string(49, 'a')}) {
        EXPECT_EQ(Rename(StadiumOf(0), typed), Outcome::InvalidName) << typed;
    }
    // These are 48 characters, the most that passes, although UTF-8 needs 49 bytes for them.
    EXPECT_EQ(Rename(StadiumOf(0), std::string(47, 'a') + "é"), Outcome::Done);
    EXPECT_EQ(Rename(StadiumOf(0), "<b>Bold<b>"), Outcome::Done);
    career.data.RestartGame();
    EXPECT_EQ(StadiumOf(0).Name, "<b>Bold<b>");
}

TEST_F(StadiumOfficeTest, EqualStadiumsRankInStoredOrder) {
    StadiumOf(20).AddAttendance(9'000);
    EXPECT_EQ(GetRank(StadiumOf(20), StadiumRanking::Attendance), 1);
    // Stadium 20 leads and the others are level. Team 4 is fifth in stored order, which puts it on
    // rank 6.
    EXPECT_EQ(GetRank(StadiumOf(4), StadiumRanking::Attendance), 6);
}

}  // namespace
}  // namespace torvek
