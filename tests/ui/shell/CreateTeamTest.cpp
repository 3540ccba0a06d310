#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/SportWiring.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

class CreateTeam : public test::ScreenTest {
protected:
    CreateTeam() { game.Run("tap NewGame \n tap AcceptTerms \n tap ConfirmTerms"); }

    // Lets earlier toasts run out, so that only the new one can match.
    void ExpectRefusal(std::string_view toast) {
        game.Run("wait 4000 \n tap CreateTeam");
        game.Expect(toast);
        EXPECT_EQ(DataContainer::Instance().GetPlayer(), nullptr);
    }

    static SportsTeam& Club() { return SportWiring::Current().GetCoachTeam(); }
};

TEST_F(CreateTeam, AListedCityGetsItsClubWithTheConfirmedOptions) {
    game.Run(R"(
        tap Instructions
        tap Vancouver
        back
        tap Atlanta
        type TeamName special
        expect The Atlanta special
        type CoachName Robin
        tap Options
        tap Extreme
        tap ChallengeMode
        tap ConfirmOptions
        tap Options
        tap WomenLeague
        back
    )");
    EXPECT_FALSE(game.CanTap("CityName"));
    EXPECT_FALSE(game.CanTap("SelectLogo"));
    game.Run("tap CreateTeam \n restart \n tap Continue \n expect The Atlanta special");

    const auto season = BasketballDataContainer::Instance().GetSeason();
    EXPECT_EQ(std::tie(Club().coachName, Club().logo, Club().color), std::tuple("Robin", "fireflies", "#A3DB3B"));
    EXPECT_TRUE(season->isExtremeMode && season->IsChallengeMode);
    EXPECT_FALSE(season->isHardMode || season->IsWomenLeague);
}

TEST_F(CreateTeam, ACustomClubIsRefusedUntilItIsComplete) {
    game.Tap("Custom");
    for (const char* name : {"", "Free Agents", "Special"}) {
        game.Type("TeamName", name);
        ExpectRefusal("Your team needs a proper name");
    }
    game.Type("TeamName", "<b>Waves");
    ExpectRefusal("Tell us your name");
    game.Type("CoachName", "Robin");
    for (const char* city : {"", "Free Agents", "Special"}) {
        game.Type("CityName", city);
        ExpectRefusal("Your city needs a name");
    }
    game.Type("CityName", "Port Ellis");
    ExpectRefusal("pick one for your team");

    game.Tap("SelectLogo");
    EXPECT_FALSE(game.CanTap("LogoYetis"));  // locked
    game.Run("tap LogoAnvils \n tap Conference1 \n tap Color0 \n tap CreateTeam \n restart \n tap Continue");
    game.Expect("The Port Ellis <b>Waves");
    EXPECT_EQ(std::tie(Club().logo, Club().color, Club().conference), std::tuple("anvils", "#E5384F", 1));
}

TEST_F(CreateTeam, TheClubsTitleLeavesNoGapForAPartNotTypedYet) {
    game.Tap("Custom");
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"TeamName", "Fireflies", "The Fireflies"},
        {"TeamName", " Fireflies ", "The Fireflies"},
        {"CityName", "Port Ellis", "The Port Ellis Fireflies"},
        {"CityName", "", ""},
        {"CityName", "Port Ellis ", "The Port Ellis Fireflies"},
    };
    for (const auto& [input, typed, title] : cases) {
        SCOPED_TRACE(input + " '" + typed + "'");
        game.Type(input, typed);
        EXPECT_EQ(game.TextOf("ClubTitle"), title);
    }
    game.Run("type TeamName \n type CityName Port Ellis");
    EXPECT_EQ(game.TextOf("ClubTitle"), "The Port Ellis");
}

TEST_F(CreateTeam, AFailedSaveCanBeTriedAgainAndADoubleTapMakesOneLeague) {
    const auto disk = std::make_shared<test::MortalSaver>();
    DataContainer::Instance().DataSaver = disk;
    BasketballDataContainer::Instance().DataSaver = disk;
    disk->RefuseWritesAfter(0);
    game.Run("tap Austin \n type TeamName Comets \n type CoachName Robin");
    ExpectRefusal("could not be saved");
    EXPECT_THAT(test::TakeLoggedErrors(), testing::Not(testing::IsEmpty()));

    disk->AcceptWrites();
    game.DoubleTap("CreateTeam");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_THAT(disk->writtenKeys, testing::Contains(DataContainer::PREFS_SEASON).Times(1));
}

TEST_F(CreateTeam, BackLeadsToTheMainMenuAndTheSlotStillOpensTheWizard) {
    game.Run("tap Austin \n tap Back \n back");
    EXPECT_EQ(game.Screen(), "MainMenu/MainMenuScreen");
    game.Tap("Continue");
    EXPECT_EQ(game.Screen(), "CreateTeamScreen");
}

}  // namespace
}  // namespace torvek
