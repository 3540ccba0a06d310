/*
 * Follows the farm team through its screens: moving a player down and up, editing its name and
 * city, and spending fans and money on its generators. The constructor starts a career for each
 * test, and Farm() gives the stored team that the screens read and write. Tests set that team up
 * directly, act through taps, and use Reopen to prove that a change outlives a restart.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "tests/support/drive/Scene.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

class FarmScreens : public test::ScreenTest {
protected:
    FarmScreens() { game.Autoplay("day 0"); }

    static BasketballMinorTeam& Farm() { return *DataContainer::Instance().getMinorTeam<BasketballMinorTeam>(); }

    void Reopen() { game.Run("restart \n tap Continue \n tap ClubhouseTab \n tap FarmTeam"); }
};

TEST_F(FarmScreens, APlayerIsSentDownAndCalledUpAgain) {
    game.Run("tap Lineup \n tap Bench0 \n tap Menu \n tap SendDown");
    Reopen();
    ASSERT_EQ(Farm().ListPlayers.size(), 1u);
    game.Expect(Farm().ListPlayers[0]->name);

    // With 5 wins, 4 and 5 losses still count as holding their own and 6 do not: the advice turns
    // only when losses exceed wins.
    for (const auto& [losses, advice] :
         {std::pair{4, "holding their own"}, {5, "holding their own"}, {6, "struggling"}}) {
        Farm().Wins = 5;
        Farm().Losses = losses;
        // The record was written behind the screen's back, so it is left and entered again to read
        // the new figures.
        game.Run("tap FarmTraining \n back");
        game.Expect(advice);
    }

    game.Run("tap Player0 \n tap Menu \n tap CallUp");
    Reopen();
    game.Expect("Nobody is here yet");
}

TEST_F(FarmScreens, TheSheetSaysWhichFieldIsWrongAndForgetsAnAbandonedLogo) {
    const std::string logo = Farm().Logo;
    game.Run("tap ClubhouseTab \n tap FarmTeam \n tap EditFarm \n tap SelectLogo");
    const auto logos = game.TappableNames();
    // Takes a logo other than the present one, moving to the second name if the first is already
    // the team's. Otherwise the check at the end could not tell a forgotten choice from a saved
    // one.
    game.Tap(logos.at(logos.at(0) == "Logo" + Farm().Name ? 1 : 0));

    // The refusal, and any toast, leave the field that it names in view at the phone's size.
    const auto place = [&](const char* name) -> std::optional<QRectF> {
        // Only visible items are searched, so a hidden field or toast gives no rectangle.
        for (QQuickItem* item : test::Scene::VisibleItems(*game.Screens().CurrentTemplate()->window()->contentItem())) {
            if (item->objectName() == name) return item->mapRectToScene(item->boundingRect());
        }
        return std::nullopt;
    };
    struct Refusal {
        const char* city;
        const char* name;
        const char* message;
        const char* field;
    };
    for (const auto& [city, name, message, field] : {
             // Two rows are there for how length is counted: "C " has two signs but one is a
             // space, and "É" is a single letter although UTF-8 stores it in two bytes.
             Refusal{"Elko", "", "The team needs a name. Type one under Team name.", "TeamName"},
             Refusal{"Elko", "Special", "“Special” is taken by the league.", "TeamName"},
             Refusal{"Elko", "Free Agents", "“Free Agents” is taken by the league.", "TeamName"},
             Refusal{"Elko", "C ", "A team name needs at least two characters.", "TeamName"},
             Refusal{"", "Colts", "The team needs a city. Type one under City.", "CityName"},
             Refusal{"É", "Colts", "A city needs at least two letters.", "CityName"},
         }) {
        // Both fields are typed anew for each row, so no row depends on what the last one left.
        game.Type("CityName", city);
        game.Type("TeamName", name);
        game.Tap("SaveFarm");
        game.Expect(message);
        const QRectF named = place(field).value();
        EXPECT_GE(named.top(), 0);
        EXPECT_LE(named.bottom(), 844);
        for (const char* cover : {"Toast", "FarmRefusal"}) {
            // A cover that is not showing has no rectangle, and the && stops before it would be
            // dereferenced.
            EXPECT_FALSE(place(cover) && place(cover)->intersects(named)) << cover << " covers " << field;
        }
    }
    // Going back drops the sheet with its chosen logo; the save that follows comes from a fresh
    // sheet and must keep the old one.
    game.Run(R"(
        back
        tap EditFarm
        type CityName Elko
        type TeamName Colts
        tap SaveFarm
        expect The Elko Colts
    )");
    Reopen();
    game.Expect("The Elko Colts");
    EXPECT_EQ(Farm().Logo, logo);
}

TEST_F(FarmScreens, AFarmTeamWithoutACityShowsAndKeepsFollowingTheCoachTeam) {
    // An empty city means that the coach's city is shown in its place. Saving only a new name must
    // store the city as empty still, or the farm would stop following the coach team.
    Farm().City.clear();
    const std::string coachCity = SportWiring::Current().GetCoachTeam().city;
    game.Run("tap ClubhouseTab \n tap FarmTeam \n tap EditFarm");
    EXPECT_THAT(game.TextOf("CityName"), testing::HasSubstr(coachCity));
    EXPECT_THAT(game.TextOf("TeamName"), testing::HasSubstr(Farm().Name));

    game.Run("type TeamName Colts \n tap SaveFarm");
    game.Expect("The " + coachCity + " Colts");
    EXPECT_EQ(Farm().City, "");
    EXPECT_EQ(Farm().Name, "Colts");

    game.Run("tap EditFarm \n type CityName Elko \n tap SaveFarm \n expect The Elko Colts");
    EXPECT_EQ(Farm().City, "Elko");
}

TEST_F(FarmScreens, GeneratorsAreLevelledWithFansAndMoneyUpToTheirLimit) {
    // The first money upgrade takes 10 of the 12 fans. The 2 left cannot pay the 16 for the next,
    // and they are what the screen shows after the restart.
    Farm().Fans = 12;
    // Ten generators are the limit, which is why BuildFans cannot be tapped.
    Farm().ListFansGenerators.resize(10);
    game.Run(R"(
        tap Training
        tap BuildTraining
        expect Not enough money
        tap BuildMoney
        expect Upgrade for 16 fans
        tap BuildMoney
        expect Not enough fans
    )");
    Reopen();
    game.Run("tap FarmTraining \n expect Money per win: $2 \n expect Max level");
    EXPECT_EQ(game.TextOf("FansPoints"), "2.0 Fans");
    EXPECT_FALSE(game.CanTap("BuildFans"));
}

}  // namespace
}  // namespace torvek
