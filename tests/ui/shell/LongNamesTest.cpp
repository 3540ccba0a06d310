/*
 * Founds a career through the real wizard with the longest names it takes, then looks for cut
 * texts on the hub, in the live game and on the box score. The fixture's constructor leaves each
 * test with the new career open. The test edits the league and stadium objects directly, then
 * drives the screens in the order a player meets them.
 */
#include <utility>

#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

// The longest club that the wizard takes (48 characters with its "The"), and a coach of 23.
constexpr char CITY[] = "Westchester Heights";
// Ends in mid-word to land on the limit: 4 for "The ", 19 for the city, 1 space and 24 here make
// 48.
constexpr char NAME[] = "Thunderbirds Of The Nort";
constexpr char CLUB[] = "The Westchester Heights Thunderbirds Of The Nort";
constexpr char COACH[] = "Maximiliana Okonkwo-Ray";

class LongNames : public test::ScreenTest {
protected:
    LongNames() {
        // The std::string wrapper makes each + a concatenation, as two bare char arrays cannot be
        // added.
        game.Run(std::string("tap NewGame \n tap AcceptTerms \n tap ConfirmTerms \n tap Custom \n type CityName ") +
                 CITY + " \n type TeamName " + NAME + " \n type CoachName " + COACH +
                 " \n tap SelectLogo \n tap LogoAnvils \n tap CreateTeam \n tap CloseWelcome \n back");
    }

    // Every text of the screen whole, on a phone and on a tablet.
    void ExpectNothingCut(std::string_view where) {
        for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
            SCOPED_TRACE(std::string(where) + " at " + std::to_string(width));
            game.Resize(width, height);
            EXPECT_THAT(game.CutTexts(), testing::IsEmpty());
        }
        // Back to the phone's size, so the steps after the check run at the same width as those
        // before it.
        game.Resize(390, 844);
    }

    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
};

TEST_F(LongNames, TheLongestClubReadsWholeOnTheHubInTheGameAndOnTheBoxScore) {
    ASSERT_EQ(game.Screen(), "NextGameScreen");
    ASSERT_EQ(League().getTeamById(DataContainer::Instance().getPlayerTeamId())->teamCompleteName(), CLUB);

    // At home, the stadium's button takes the club's name; the lineup keeps its word beside or above it.
    const std::string coachId = DataContainer::Instance().getPlayerTeamId();
    const auto today = League().GetTodayTeamGameScore(coachId);
    // Swapping the ids in today's score makes the coach the host whichever way the schedule had
    // it.
    if (today->homeTeamId != coachId) std::swap(today->homeTeamId, today->visitorTeamId);
    StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(coachId)->Name = CLUB;
    // The league and stadium were changed behind the hub's back, so it is left and entered again
    // before its texts are read.
    game.Tap("SeasonTab");
    game.Tap("HomeTab");
    ASSERT_TRUE(game.Shows(CLUB));
    EXPECT_EQ(game.TextOf("Lineup"), "Lineup");
    EXPECT_EQ(game.TextOf("Stadium"), CLUB);
    EXPECT_EQ(game.TextOf("TeamName"), CLUB);
    ExpectNothingCut("the hub");

    game.Run("tap PlayButton \n wait 8000");
    ASSERT_EQ(game.Screen(), "GameScreen");
    ExpectNothingCut("the live game");

    game.Run("tap SkipGame");
    ASSERT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_TRUE(game.Shows(CLUB));
    ExpectNothingCut("the box score");
}

}  // namespace
}  // namespace torvek
