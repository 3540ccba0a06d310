/*
 * Drives the screen that closes a season: the place and bonus it shows, the step into the next
 * season, a save that fails on that step, and the firing of the coach. Each test starts from a
 * season played to its end. Tests that need another outcome change the season in memory and let
 * FinishAt open the screen again, so changes must come before that call.
 */
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/model/PlayerProfile.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

class EndSeason : public test::ScreenTest {
protected:
    EndSeason() { game.Autoplay("end"); }

    // Rewrites how far the coach's team went (0 for no playoffs) and opens the screen anew.
    void FinishAt(int place) {
        const std::string coach = DataContainer::Instance().getPlayerTeamId();
        const auto idIf = [&coach](bool isCoach) { return isCoach ? coach : "another team"; };
        // Each round's list contains the coach only if he got that far: place 2 puts him in the
        // playoffs and the final but not as champion, place 3 in the playoffs alone.
        season->listPlayoffsTeamIds = {idIf(place >= 1)};
        season->listPlayoffsFinaleTeamIds = {idIf(place == 1 || place == 2)};
        season->playoffsChampionTeamId = idIf(place == 1);
        game.Screens().GoBack(false);
        game.Screens().LoadScreen("EndSeasonScreen", false);
        game.Settle();
    }

    // GoogleTest calls this after the constructor, when the season has been played.
    void SetUp() override { season = BasketballDataContainer::Instance().GetSeason(); }

    std::shared_ptr<BasketballSeason> season;
};

TEST_F(EndSeason, EachOutcomeHasItsPlaceAndBonus) {
    const std::tuple<int, const char*, const char*, const char*> outcomes[] = {
        {1, "1st", "$1.5M", "Place in the playoffs"},
        {2, "2nd", "$0.5M", "Place in the playoffs"},
        {3, "3rd", "$0.5M", "Place in the playoffs"},
        {0, "", "not enough for the playoffs", "Place in the conference"}};
    for (const auto& [place, ordinal, text, placeIn] : outcomes) {
        FinishAt(place);
        EXPECT_THAT(game.TextOf("Place"), testing::HasSubstr(ordinal));
        EXPECT_THAT(game.TextOf("Place"), testing::HasSubstr(placeIn));  // the place says what it is counted in
        EXPECT_TRUE(game.Shows(text)) << game.Dump();
        EXPECT_EQ(game.Shows("Champions!"), place == 1);
    }
}

TEST_F(EndSeason, ADoubleTapStartsOneNewSeason) {
    // A second new season would show as Season 3. The restart proves that the new season was
    // saved.
    game.Run("doubletap NextSeason \n expect Season 2 \n restart \n tap Continue \n expect Season 2");
    EXPECT_TRUE(game.CanTap("AdvanceWeek"));
}

TEST_F(EndSeason, AFailedCloseIsToldAndCanBeTriedAgain) {
    DataContainer& data = DataContainer::Instance();
    const auto disk = std::make_shared<test::MortalSaver>();
    data.DataSaver = disk;
    BasketballDataContainer::Instance().DataSaver = disk;
    // The new saver gets the season and the coach while it still accepts writes, so that the
    // refusal strikes the closing of the season.
    BasketballDataContainer::Instance().SaveSeason(true);
    data.SavePlayer();
    disk->RefuseWritesAfter(0);

    game.Run("tap NextSeason \n expect could not be saved");
    EXPECT_THAT(test::TakeLoggedErrors(), testing::Not(testing::IsEmpty()));

    disk->AcceptWrites();
    // Season 2 also shows that the failed try did not already count the season on.
    game.Run("tap NextSeason \n expect Season 2");
}

TEST_F(EndSeason, AFiredCoachCanOnlyLeave) {
    season->IsChallengeMode = true;
    const auto record = season->getTeamStatsById(DataContainer::Instance().getPlayerTeamId());
    // 20 wins and 62 losses fill the 82 games of a season.
    record->wins = 20;
    record->loses = 62;
    FinishAt(0);

    game.Expect("You're fired");
    EXPECT_FALSE(game.CanTap("NextSeason"));
    game.Tap("MainMenu");
    EXPECT_EQ(game.Screen(), "MainMenu/MainMenuScreen");
}

}  // namespace
}  // namespace torvek
