/*
 * Takes the new-career wizard from choosing a city to a saved league. It covers listed and custom
 * clubs, the order in which incomplete entries are refused, the live title, long names and failed
 * saves. The fixture stops at the choice of city, so each test starts there. Accepted clubs are
 * checked after a restart, and a refusal must leave no coach behind.
 */
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/SportWiring.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

class CreateTeam : public test::ScreenTest {
protected:
    // The terms must be accepted and confirmed before the wizard can be used.
    CreateTeam() { game.Run("tap NewGame \n tap AcceptTerms \n tap ConfirmTerms"); }

    // Lets earlier toasts run out, so that only the new one can match.
    void ExpectRefusal(std::string_view toast) {
        game.Run("wait 4000 \n tap CreateTeam");
        game.Expect(toast);
        // No player in the container means that the refused attempt did not start a career.
        EXPECT_EQ(DataContainer::Instance().GetPlayer(), nullptr);
    }

    static SportsTeam& Club() { return SportWiring::Current().GetCoachTeam(); }
};

TEST_F(CreateTeam, AListedCityGetsItsClubWithTheConfirmedOptions) {
    // The options are opened twice. The first visit is confirmed and must hold, while the second
    // is left with back, so its WomenLeague choice must be dropped.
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
    // A listed city brings its own name and logo, so neither can be changed.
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
    // A name of spaces alone counts as no name.
    for (const char* name : {"", "   "}) {
        game.Type("TeamName", name);
        ExpectRefusal("Type a name for your team");
    }
    // These names are refused for the team here and for the city further down.
    for (const char* name : {"Free Agents", "Special"}) {
        game.Type("TeamName", name);
        ExpectRefusal("Your team needs a proper name");
    }
    // The trailing space is not counted, which leaves one character.
    game.Type("TeamName", "W ");
    ExpectRefusal("A team name needs at least two characters");
    // The tag is kept as typed and shown as plain text in the title at the end. With the team name
    // accepted, the refusal moves on to the coach's name, then to the city and last to the logo.
    game.Type("TeamName", "<b>Waves");
    ExpectRefusal("Tell us your name");
    game.Type("CoachName", "Robin");
    for (const char* city : {"", "Free Agents", "Special"}) {
        game.Type("CityName", city);
        ExpectRefusal("Your city needs a name");
    }
    // One letter but two bytes in UTF-8, so a check that counted bytes would let it through.
    game.Type("CityName", "É");
    ExpectRefusal("A city needs at least two letters");
    game.Type("CityName", "Port Ellis");
    ExpectRefusal("pick one for your team");

    game.Tap("SelectLogo");
    EXPECT_FALSE(game.CanTap("LogoYetis"));  // locked
    game.Run("tap LogoAnvils \n tap Conference1 \n tap Color0 \n tap CreateTeam \n restart \n tap Continue");
    game.Expect("The Port Ellis <b>Waves");
    // Read after the restart, so the chosen logo, colour and conference come from the save.
    EXPECT_EQ(std::tie(Club().logo, Club().color, Club().conference), std::tuple("anvils", "#E5384F", 1));
}

TEST_F(CreateTeam, TheClubsTitleFollowsBothFields) {
    game.Tap("Custom");
    EXPECT_EQ(game.TextOf("ClubTitle"), "Custom");
    // The rows build on each other, since each one types into one field and leaves the other as it
    // was. Row four clears the city and so falls back to " Fireflies " from row two, shown without
    // its spaces.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"TeamName", "Fireflies", "The Fireflies"},
        {"TeamName", " Fireflies ", "The Fireflies"},
        {"CityName", "Port Ellis", "The Port Ellis Fireflies"},
        {"CityName", "", "The Fireflies"},
        {"CityName", "Port Ellis ", "The Port Ellis Fireflies"},
        {"TeamName", "", "The Port Ellis"},
        {"CityName", "", "Custom"},
        {"CityName", "Reno", "The Reno"},
    };
    for (const auto& [input, typed, title] : cases) {
        SCOPED_TRACE(input + " '" + typed + "'");
        game.Type(input, typed);
        EXPECT_EQ(game.TextOf("ClubTitle"), title);
    }

    // A listed city is named until its club is.
    game.Run("back \n tap Atlanta");
    EXPECT_EQ(game.TextOf("ClubTitle"), "Atlanta");
    game.Type("TeamName", "Comets");
    EXPECT_EQ(game.TextOf("ClubTitle"), "The Atlanta Comets");
    game.Type("TeamName", "");
    EXPECT_EQ(game.TextOf("ClubTitle"), "Atlanta");
}

TEST_F(CreateTeam, TheLongestClubReadsWholeInTheTitleAndTheBoxesSayHowMuchTheyTake) {
    // The team name is exactly 24 characters, the limit, and the city has 19, counting the space.
    game.Run("tap Custom \n type CityName Westchester Heights \n type TeamName Thunderbirds Of The Nort");
    EXPECT_EQ(game.TextOf("TeamNameCount"), "24/24");
    EXPECT_EQ(game.TextOf("CityNameCount"), "19/24");
    // A narrow and a wide window, because text that fits in one may be cut in the other.
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        SCOPED_TRACE(width);
        game.Resize(width, height);
        EXPECT_THAT(game.CutTexts(), testing::IsEmpty());
        EXPECT_EQ(game.TextOf("ClubTitle"), "The Westchester Heights Thunderbirds Of The Nort");
    }
}

TEST_F(CreateTeam, AFailedSaveCanBeTriedAgainAndADoubleTapMakesOneLeague) {
    const auto disk = std::make_shared<test::MortalSaver>();
    // Both containers need the failing saver, as each one writes through its own.
    DataContainer::Instance().DataSaver = disk;
    BasketballDataContainer::Instance().DataSaver = disk;
    // Zero accepted writes, so the very first one fails.
    disk->RefuseWritesAfter(0);
    game.Run("tap Austin \n type TeamName Comets \n type CoachName Robin");
    ExpectRefusal("could not be saved");
    EXPECT_THAT(test::TakeLoggedErrors(), testing::Not(testing::IsEmpty()));

    disk->AcceptWrites();
    // The wizard must still hold its entries after the failure, because nothing is typed again.
    // The season key written once shows that the second tap made no second league.
    game.DoubleTap("CreateTeam");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_THAT(disk->writtenKeys, testing::Contains(DataContainer::PREFS_SEASON).Times(1));
}

TEST_F(CreateTeam, BackLeadsToTheMainMenuAndTheSlotStillOpensTheWizard) {
    // The first back leaves the city's page and the second leaves the wizard. The slot stays open,
    // so Continue leads back to the wizard and not to a game.
    game.Run("tap Austin \n tap Back \n back");
    EXPECT_EQ(game.Screen(), "MainMenu/MainMenuScreen");
    game.Tap("Continue");
    EXPECT_EQ(game.Screen(), "CreateTeamScreen");
}

}  // namespace
}  // namespace torvek
