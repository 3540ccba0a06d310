/*
 * Moves the clock forward and restarts the game to see when the daily bonus pops up and what it
 * pays. Points are granted as the popup appears, so the tests read the balance without closing it
 * first. A CloseBonus button that can be tapped is their sign that the popup is open.
 */
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "platform/Clock.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

using namespace std::chrono_literals;

class DailyBonusPopup : public test::ScreenTest {
protected:
    static int Points() { return SportWiring::Current().GetCoachTeam().TrainingPoints; }

    void ComeBackAfter(Clock::Milliseconds absence) {
        Clock::Advance(absence);
        game.Run("restart \n tap Continue \n wait 100");
    }
};

TEST_F(DailyBonusPopup, GrowsOverTenClaimsWhateverDaysAreMissedAndEndsWithALegend) {
    game.Autoplay("day 0");
    const int before = Points();
    const auto rosterSize = SportWiring::Current().GetCoachTeam().Roster().size();
    ComeBackAfter(24h);
    EXPECT_FALSE(game.CanTap("CloseBonus"));

    // Exactly 24 hours was not enough; this return, just past them, makes the first claim. After
    // 61 seconds the countdown reads 24:00:00 - 0:01:01 = 23:58:59.
    ComeBackAfter(1ms);
    game.Run("expect +50 training points \n expect in 9 days \n wait 61000 \n expect Next bonus in 23:58:59");
    // The gaps grow from two days to ten, and the row of claims must go on regardless.
    for (int claim = 2; claim <= 10; ++claim) ComeBackAfter(claim * 24h);
    game.Run("expect joins your team \n expect in 10 days");

    ComeBackAfter(1h);
    EXPECT_FALSE(game.CanTap("CloseBonus"));
    // The claims pay 50, 100 and so on up to 500: 50 × (1 + 2 + ... + 10) = 2750.
    EXPECT_EQ(Points(), before + 2'750);
    EXPECT_EQ(SportWiring::Current().GetCoachTeam().Roster().size(), rosterSize + 1);
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->ListLegendaryPlayersCollected.size(), 1u);
}

TEST_F(DailyBonusPopup, AnAdPaysOnlyWhenItIsWatchedToItsEnd) {
    game.Autoplay("day 0");
    ComeBackAfter(25h);
    // Read after the bonus was paid, so any later change comes from the ad.
    const int before = Points();
    game.Run("tap WatchAd \n wait 4000 \n tap SkipAd \n wait 5000 \n tap WatchAd \n back \n wait 5000");
    EXPECT_EQ(Points(), before);

    game.Run("tap WatchAd \n expect PLACEHOLDER");
    EXPECT_FALSE(game.CanTap("CloseBonus"));
    game.Run("wait 5000 \n expect You earned 200");
    EXPECT_FALSE(game.CanTap("WatchAd"));
    game.Tap("CloseBonus");
    EXPECT_EQ(game.TextOf("Training"), std::to_string(before + 200));
    ComeBackAfter(1h);
    EXPECT_EQ(Points(), before + 200);
}

TEST_F(DailyBonusPopup, StaysDueWhileTheHubIsCoveredOrAGameIsOn) {
    game.Autoplay("day 0");
    const int before = Points();
    // Play is tapped straight after Continue, so the hub is covered before the popup can show.
    Clock::Advance(25h);
    game.Run("restart \n tap Continue \n tap PlayButton \n wait 1000");
    ComeBackAfter(1h);
    EXPECT_FALSE(game.CanTap("CloseBonus"));
    game.Run("tap ClubhouseTab \n tap DailyBonus \n expect Finish the game in progress");
    EXPECT_EQ(Points(), before);
    EXPECT_TRUE(DataContainer::Instance().GetPlayer()->HasNewDailyBonus());
}

}  // namespace
}  // namespace torvek
