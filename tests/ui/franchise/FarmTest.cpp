#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "tests/support/drive/ScreenTest.h"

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

    for (const auto& [losses, advice] :
         {std::pair{4, "holding their own"}, {5, "holding their own"}, {6, "struggling"}}) {
        Farm().Wins = 5;
        Farm().Losses = losses;
        game.Run("tap FarmTraining \n back");
        game.Expect(advice);
    }

    game.Run("tap Player0 \n tap Menu \n tap CallUp");
    Reopen();
    game.Expect("Nobody is here yet");
}

TEST_F(FarmScreens, TheSheetRefusesAOneLetterCityAndForgetsAnAbandonedLogo) {
    const std::string logo = Farm().Logo;
    game.Run("tap ClubhouseTab \n tap FarmTeam \n tap EditFarm \n tap SelectLogo");
    const auto logos = game.TappableNames();
    game.Tap(logos.at(logos.at(0) == "Logo" + Farm().Name ? 1 : 0));
    game.Run(R"(
        type CityName É
        tap SaveFarm
        expect needs a proper name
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

TEST_F(FarmScreens, AFarmTeamWithoutACityKeepsFollowingTheCoachTeam) {
    Farm().City.clear();
    const std::string name = Farm().Name;
    const std::string coachCity = SportWiring::Current().GetCoachTeam().city;
    game.Run("tap ClubhouseTab \n tap FarmTeam \n tap EditFarm");
    EXPECT_THAT(game.TextOf("CityName"), testing::Not(testing::HasSubstr(coachCity)));

    game.Run("type TeamName Colts \n tap SaveFarm \n expect needs a proper name");
    EXPECT_EQ(Farm().City, "");
    EXPECT_EQ(Farm().Name, name);
}

TEST_F(FarmScreens, GeneratorsAreLevelledWithFansAndMoneyUpToTheirLimit) {
    Farm().Fans = 12;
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
