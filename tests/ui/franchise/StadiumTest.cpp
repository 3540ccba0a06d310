/*
 * Runs the home arena through shops, events, extensions and the report, and checks the budget
 * after the spending. Open plays to a moment, sets the arena's money and only then enters the
 * screen, so each test knows what it can afford. Money is held in thousands: 800 is shown as
 * $800.00K. Some tests also reach into Arena() to skip a wait or to see whether earnings have come
 * in.
 */
#include "engine/core/DataContainer.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

class StadiumScreens : public test::ScreenTest {
protected:
    static Stadium& Arena() {
        return *StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(
            DataContainer::Instance().getPlayerTeamId());
    }

    void Open(std::string_view moment, double money) {
        game.Autoplay(moment);
        Arena().Money = money;
        game.Run("tap ClubhouseTab \n tap Stadium");
    }

    void Reopen() { game.Run("restart \n tap Continue \n tap ClubhouseTab \n tap Stadium"); }
};

TEST_F(StadiumScreens, AShopAndAnEventShowInTheNextHomeGamesTakings) {
    Open("day 0", 40);
    // The shop and the band together cost 37 of the 40, leaving $3.00K. BookEvent is tapped twice
    // quickly, and that sum also shows that the second tap was not charged. The <b> in the
    // attraction's name must come back as typed, not as bold text.
    game.Run(R"(
        expect No home game yet
        tap AddShop
        tap Triple-Double Burgers
        expect 1 of 10 spots taken
        tap AddDecoration
        expect The builders are busy
        tap AddEvent
        tap Throwback Night
        expect will not cover
        tap Local Band Showcase
        type Attraction The <b>Rims
        doubletap BookEvent
    )");
    Reopen();
    game.Expect("Coming up: The <b>Rims");
    EXPECT_EQ(game.TextOf("Budget"), "$3.00K");
    EXPECT_FALSE(game.CanTap("AddEvent"));

    // The arena plays at home on days the test does not know, so it goes on one day at a time
    // until the first earnings are stored.
    for (int day = 1; Arena().ListSeasonEarnings.empty(); ++day) game.Autoplay("day " + std::to_string(day));
    Reopen();
    game.Expect("Fans loved The <b>Rims");
    // The shop's 3.2, with 5% for the band and a point or two either way for the streak.
    EXPECT_THAT(game.TextOf("Takings"), testing::MatchesRegex(R"(\$3\.[234].K earned)"));
    EXPECT_TRUE(game.CanTap("AddEvent"));
}

TEST_F(StadiumScreens, ARefusalGoesWithTheNextTap) {
    // Ten is too little for the burgers but enough for the popcorn, so one visit sees a refusal
    // and then a success.
    Open("day 0", 10);
    game.Run("tap AddShop \n tap Triple-Double Burgers \n expect will not cover \n tap Pop-a-Shot Popcorn");
    EXPECT_FALSE(game.Shows("The budget will not cover that yet."));
    EXPECT_TRUE(game.Shows("Pop-a-Shot Popcorn opens at your next home game!"));
}

TEST_F(StadiumScreens, TheReportShowsTheTruePriceOnEntryAndBuildsOnlyInTheOffseason) {
    Open("day 0", 800);
    game.Run("tap Report \n expect $800.00K \n expect afford the $700.00K \n expect Wait for the offseason");
    EXPECT_FALSE(game.CanTap("BuildExtension"));

    // The same 800 now pays the 700 for the extension and leaves 100; during the season the date
    // was the obstacle, not the money.
    Open("offseason", 800);
    game.Run("tap Report \n tap BuildExtension \n expect is bigger than ever");
    Reopen();
    game.Expect("2%");
    EXPECT_EQ(game.TextOf("Budget"), "$100.00K");
}

// A stadium with nothing built is not first in food or shopping beside the others with none: no figure is no place.
TEST_F(StadiumScreens, TheReportGivesNoPlaceForNothing) {
    const auto rankIn = [this](std::string_view what) {
        for (const std::string& text : game.Texts()) {
            if (text.find(what) != std::string::npos) return text;
        }
        // This text has neither a dash nor a place, so a missing figure fails the check for the
        // dash instead of passing unseen.
        return std::string("not shown");
    };
    Open("day 0", 40);
    game.Run("tap Report");
    for (const char* what : {"in food", "in shopping", "in attendance"}) {
        EXPECT_THAT(rankIn(what), testing::HasSubstr("–")) << what;
        EXPECT_THAT(rankIn(what), testing::Not(testing::ContainsRegex("[0-9](st|nd|rd|th)"))) << what;
    }

    game.Back();
    game.Run("tap AddShop \n tap Triple-Double Burgers \n tap Report");
    EXPECT_THAT(rankIn("in food"), testing::ContainsRegex("[0-9](st|nd|rd|th)"));
}

TEST_F(StadiumScreens, AFullArenaBuysASpotThenExpandsAndLosesItsShops) {
    Open("day 0", 2'000);
    for (int shop = 0; shop < 10; ++shop) {
        game.Run("tap AddShop \n tap Offer0");
        // A new shop keeps the builders busy until a home game, and the next AddShop would be
        // refused. Clearing the flag lets ten follow one another.
        Arena().IsBuilding = false;
    }
    // The double tap must unlock a single spot, giving 11 and not 12. The larger arena then starts
    // with nothing built.
    game.Run(R"(
        tap AddShop
        expect Every spot is taken
        tap UnlockSpot
        doubletap ConfirmSpot
        expect 10 of 11 spots taken
        tap Upgrade
        tap ConfirmUpgrade
        expect Nothing built yet
        tap Rename
        type NewName /A"
        tap SaveName
    )");
    EXPECT_EQ(game.TextOf("StadiumRefusal"), "The name needs 2 to 48 characters, without quotes or slashes.")
        << "said in the sheet, under its field";
    // A name with a quote or a slash is refused, never saved short of a sign.
    game.Run(R"(
        type NewName <b>Bold</b>
        tap SaveName
    )");
    // The save button is still there because the sheet stayed open after the refusal.
    EXPECT_TRUE(game.CanTap("SaveName"));
    // This is what the name would look like had its slash been dropped and the rest saved.
    EXPECT_FALSE(game.Shows("<b>Bold<b>"));
    game.Run(R"(
        type NewName The Den
        tap SaveName
        expect The Den
        tap Upgrade
    )");
    EXPECT_FALSE(game.CanTap("ConfirmUpgrade"));
}

}  // namespace
}  // namespace torvek
