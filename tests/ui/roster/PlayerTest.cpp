/*
 * Takes a player through his screens: card, training, renaming, contracts, farm team, favorite and
 * release. A test usually sets the fields it depends on directly in the loaded season, acts
 * through taps, restarts the game and reads the result from what was loaded again. The helpers
 * look their objects up at every call, so they work on both sides of a restart. Tests that follow
 * one man across a move or a restart keep his id, since his place in a list may pass to another.
 */
#include <gmock/gmock.h>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/NavigationArgs.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

using enum BasketballPlayer::TrainingType;

class PlayerScreens : public test::ScreenTest {
protected:
    PlayerScreens() { game.Autoplay("day 5"); }

    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
    static BasketballTeam& Team() { return *League().getTeamById(DataContainer::Instance().getPlayerTeamId()); }
    static BasketballMinorTeam& Farm() { return *DataContainer::Instance().getMinorTeam<BasketballMinorTeam>(); }
    // Whoever is first in the list now: after a send-down or a release this is a different man.
    static BasketballPlayer& Starter() { return *Team().ListPlayers.at(0); }
    static PlayerGoalsEngine& Goals() { return PlayerGoalsEngine::GetInstance(); }

    void OpenStarter() { game.Run("tap Lineup \n tap Starter0"); }
    void Restart() { game.Run("restart \n tap Continue"); }
    // Loads a screen directly, for places that taps would reach only by a detour or, as with a
    // missing player, not at all.
    void Open(const std::string& screen, INavigationArgs args) {
        game.Screens().LoadScreen(screen, true, std::move(args));
        game.Settle();
    }
};

TEST_F(PlayerScreens, TheCardGroupsTitlesAndShowsTheHighest) {
    // Title 7 is named after the position, hence the center set below, and outranks the three 6s,
    // which are grouped as one line with ×3.
    Starter().listTitles = {7, 6, 6, 6};
    Starter().Position = BasketballPlayer::POSITION_CENTER;
    OpenStarter();
    EXPECT_EQ(game.TextOf("AwardTitle"), "Center of the Year");
    game.Expect("All-Star ×3");
}

// Before a player's first game of the season, the card says so rather than showing a block of zeros; the percentages
// are named by the shots that they count.
TEST_F(PlayerScreens, ASeasonWithoutAGameIsSaidInWordsAndEachShareNamesItsShots) {
    // The autopilot must have given him a game, or the first half would test the empty card.
    ASSERT_GT(Starter().seasonGames, 0);
    OpenStarter();
    EXPECT_FALSE(game.Shows("No game played yet this season"));
    game.Expect("2PT made");
    game.Expect("Effective FG");
    game.Back();
    // Changed while the card is closed, so the next tap builds it from the new value.
    Starter().seasonGames = 0;
    game.Tap("Starter0");
    game.Expect("No game played yet this season");
}

TEST_F(PlayerScreens, ADoubleTapBuysOneStarAndTheFifthIsTheLast) {
    Starter().playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    Starter().TrainingReboundsLevel = 4;
    Team().TrainingPoints = 1000;
    OpenStarter();
    // One star costs 400 here, so 1000 points would pay for two. Ending at level 5 with 600 left
    // shows that the second tap bought nothing.
    game.Run("tap Train \n tap Train1 \n doubletap ConfirmTraining");
    EXPECT_FALSE(game.CanTap("Train1"));

    Restart();
    EXPECT_EQ(Starter().GetTrainingLevel(Rebounds), 5);
    EXPECT_EQ(Team().TrainingPoints, 600);
}

TEST_F(PlayerScreens, AFarmPlayerKeepsHisTrainingAndTakesTheDefenseClassOnce) {
    const std::string id = Starter().id;
    const int defense = Starter().DefenseRating;
    const int passing = Starter().GetTrainingLevel(Assists);
    // Exactly the price of one assists star and one defense class, both read before either is
    // bought. The balance of 0 at the end shows that each was charged once, to the coach's team,
    // though the player was on the farm.
    Team().TrainingPoints = Starter().GetNextTrainingLevelPrice(Assists) + Starter().GetDefenseTrainingPrice();
    OpenStarter();
    game.Run(R"(
        tap Menu
        tap SendDown
        expect has joined the farm team
        tap Train
        tap Train2
        tap ConfirmTraining
        back
        tap Menu
        tap DefenseTraining
        tap ConfirmTraining
    )");

    Restart();
    ASSERT_TRUE(Farm().GetPlayerById(id));
    EXPECT_FALSE(Team().getPlayerById(id));
    EXPECT_EQ(Farm().GetPlayerById(id)->DefenseRating, defense + 10);
    EXPECT_EQ(Farm().GetPlayerById(id)->GetTrainingLevel(Assists), passing + 1);
    EXPECT_EQ(Team().TrainingPoints, 0);

    // The flag makes the screen look for him on the farm; he is no longer in the team's own list.
    Open("PlayerDetails", PlayerDetailsArgs{.TeamId = Team().id, .PlayerId = id, .IsMinorTeam = true});
    game.Tap("Menu");
    EXPECT_FALSE(game.CanTap("DefenseTraining"));
    game.Tap("CallUp");
    Restart();
    EXPECT_TRUE(Team().getPlayerById(id));
    EXPECT_FALSE(Farm().GetPlayerById(id));
}

// A name is kept as typed or refused with the reason; the boxes take no more than the message allows, and say so.
TEST_F(PlayerScreens, ARenameIsCheckedAndKeptAsTyped) {
    Starter().playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    OpenStarter();
    game.Run("tap Menu \n tap Rename");
    // Refused in turn for a quote and a slash, for being too short, and for a slash alone: the
    // third has exactly 16 characters.
    for (const char* name : {"\"/A", "A", "Sixteen/ lettérs"}) {
        game.Type("Name", name);
        game.Tap("SaveName");
        EXPECT_TRUE(game.CanTap("SaveName")) << name;
        EXPECT_EQ(game.TextOf("RenameRefusal"),
                  "A name takes 2 to 16 characters, and a nickname 16 at most, without quotes or slashes.")
            << "said in the sheet, under its fields";
    }
    // 19 characters are typed and the box stops at 16; the name after it loses one of its 17.
    game.Type("Nickname", "The Seventeenth Man");
    EXPECT_EQ(game.TextOf("NicknameCount"), "16/16");
    game.Type("Name", "Seventeen letters");
    EXPECT_EQ(game.TextOf("NameCount"), "16/16");
    // 16 characters but 17 bytes in UTF-8, as é takes two: the limit counts characters. The number
    // is stored as an integer, so 07 becomes 7.
    game.Run("type Name Sixteen lettérs! \n type Number 07 \n type Nickname Ace \n tap SaveName");
    EXPECT_EQ(game.TextOf("PlayerName"), "Sixteen lettérs!");
    EXPECT_EQ(game.TextOf("PlayerNickname"), "\"Ace\"");

    Restart();
    EXPECT_EQ(Starter().name, "Sixteen lettérs!");
    EXPECT_EQ(Starter().JerseyNumber, 7);
}

TEST_F(PlayerScreens, AContentPlayerSignsAnExtension) {
    Starter().currentContract->remainingDuration = 1;
    Starter().nextContract = nullptr;
    Starter().listOfferedContract.clear();
    Starter().age = 29;
    // One below the morale at which he will talk; 25 is enough further down.
    Starter().morale = 24;
    Team().teamMoney = 1000;
    const std::string id = Starter().id;
    const int price = Starter().GetPlayerPrice();
    OpenStarter();
    game.Run("tap Info \n tap OfferContract \n expect too unhappy");

    Starter().morale = 25;
    game.Run("tap OfferContract \n tap YearsMore \n expect 4 years");
    // Ten raises of one million on top of his price; money is held in millions, hence price + 10
    // at the end.
    for (int raise = 0; raise < 10; ++raise) game.Tap("Add1M");
    game.Run("tap SendOffer \n tap Info \n tap OfferContract \n expect still thinking");

    // He answers only as the days pass. The agreed deal waits in nextContract, beside the contract
    // that is still running.
    game.Autoplay("day 9");
    const auto extension = Team().getPlayerById(id)->nextContract;
    ASSERT_TRUE(extension);
    EXPECT_EQ(extension->duration, 4);
    EXPECT_EQ(extension->money, price + 10);
}

TEST_F(PlayerScreens, AFreeAgentIsOfferedWhatTheScreenShowsWithinTheBudget) {
    const std::string id = League().GetFreeAgentsTeam()->ListPlayers.at(0)->id;
    League().GetFreeAgentsTeam()->ListPlayers.at(0)->minAskedPriceForContract = 1;
    // Leaves 1.5 million to spend. The offer opens at his price of 1, so one raise makes 2 and is
    // refused.
    Team().teamMoney = Team().currentPayroll() + 1.5;
    Open("Lineup", LineupArgs{.IsFreeAgents = true});
    game.Run("tap Player0 \n tap Sign \n tap Add1M \n expect more than your budget");
    EXPECT_FALSE(game.CanTap("SendOffer"));

    // The second cut stops at 0.5, below his price; five raises of 0.1 then bring the offer back
    // to 1.
    game.Run("tap Remove1M \n tap Remove1M \n tap SendOffer \n expect won't sign for less");
    for (int raise = 0; raise < 5; ++raise) game.Tap("Add100K");  // unrounded, these end just below 1
    game.DoubleTap("SendOffer");

    Restart();
    // Other teams may have made him offers too, so only the coach's are counted; a double tap must
    // leave one.
    const auto offers = ListExtensions::Where(League().GetFreeAgentsTeam()->getPlayerById(id)->listOfferedContract,
                                              [](const auto& offer) { return offer->teamId == Team().id; });
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->money, 1);
    EXPECT_FALSE(offers[0]->isExtension);
}

TEST_F(PlayerScreens, TheFreeAgentsTheOfferAndTheTradesShowWhatPendingOffersLeave) {
    League().GetFreeAgentsTeam()->ListPlayers.at(0)->minAskedPriceForContract = 1;
    Team().teamMoney = Team().currentPayroll() + 10;
    Open("Lineup", LineupArgs{.IsFreeAgents = true});
    // The offer goes out at his price of 1, so the 10 million shown at first become 9 before he
    // has even answered. The next offer and the trades must show the same sum.
    game.Run("expect $10.0M to spend \n tap Player0 \n tap Sign \n tap SendOffer \n back \n expect $9.0M to spend");
    game.Run("tap Player1 \n tap Sign \n expect Left in this year's budget: $9.0M");
    Open("Clubhouse/Trades", {});
    game.Expect("$9.0M to spend");  // the coach's side
}

TEST_F(PlayerScreens, AFreeAgentWhoHoldsOurOfferIsMarkedWhereverFreeAgentsAreListed) {
    const std::string name = League().GetFreeAgentsTeam()->ListPlayers.at(0)->name;
    League().GetFreeAgentsTeam()->ListPlayers.at(0)->minAskedPriceForContract = 1;
    Team().teamMoney = Team().currentPayroll() + 10;
    Open("Lineup", LineupArgs{.IsFreeAgents = true});
    EXPECT_FALSE(game.Shows("Offer made"));
    game.Run("tap Player0 \n tap Sign \n tap SendOffer \n back");

    EXPECT_THAT(game.TextOf("Player0"), testing::HasSubstr("Offer made"));
    EXPECT_EQ(game.PropertyOf("Player0", "text"), name + ", Offer made");  // what a screen reader says
    // The mark belongs to one man, not to the whole list.
    EXPECT_THAT(game.TextOf("Player1"), testing::Not(testing::HasSubstr("Offer made")));

    game.Run("tap Search \n type Name " + name + " \n tap ShowResults");  // among the free agents
    EXPECT_THAT(game.TextOf("Player0"), testing::HasSubstr("Offer made"));
    Restart();
    Open("Lineup", LineupArgs{.IsFreeAgents = true});
    EXPECT_THAT(game.TextOf("Player0"), testing::HasSubstr("Offer made"));
}

TEST_F(PlayerScreens, AFreeAgentSignsForHisPrice) {
    const std::string id = League().GetFreeAgentsTeam()->ListPlayers.at(0)->id;
    Team().teamMoney = 1000;
    Open("Lineup", LineupArgs{.IsFreeAgents = true});
    // One million above the opening offer, then four days for him to decide.
    game.Run("tap Player0 \n tap Sign \n tap Add1M \n tap SendOffer \n autoplay day 9");
    EXPECT_TRUE(Team().getPlayerById(id));
}

TEST_F(PlayerScreens, AFavoriteLevelsUpOnceForEachGoal) {
    BasketballPlayer& star = Starter();
    star.playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // Only this run's object is changed; after the restart below the test goes back to Starter().
    star.TrainingBonus = star.TrainingReboundsLevel = star.TrainingAssistsLevel = star.TrainingDefenseLevel = 5;
    OpenStarter();
    game.Run("tap Menu \n tap Favorite \n expect second season");

    DataContainer::Instance().GetPlayer()->SeasonsCount = 2;
    game.Run("tap Menu \n tap Favorite \n tap FavoriteConfirm");
    EXPECT_FALSE(game.CanTap("LevelUp"));

    // Meets the whole goal in one step, which is what unlocks the level-up.
    Goals().IncrementGoalCounter(star, Goals().GetPlayerGoal(star)->Target);
    // One point short of the price of 100, as the later fall from 1000 to 900 shows. That fall
    // also proves that the double tap paid only once.
    Team().TrainingPoints = 99;
    game.Run("back \n tap Menu \n tap Favorite \n tap LevelUp \n expect enough training points");
    Team().TrainingPoints = 1000;
    game.Run("doubletap LevelUp \n expect has reached level 2");

    Restart();
    // Levels are stored from 0 and shown from 1, so level 2 on the screen is 1 here.
    EXPECT_EQ(Goals().GetPlayerCurrentLevel(Starter()), 1);
    EXPECT_EQ(Team().TrainingPoints, 900);
    OpenStarter();
    game.Run("expect Coach's Favorite \n tap Menu \n tap SendDown \n expect favorite player cannot");
}

TEST_F(PlayerScreens, AReleaseNeverLeavesFewerThanFive) {
    Team().ListPlayers.resize(6);
    // At this age a released player retires, and whoever moves up to Starter0 is just as old. The
    // first release leaves five of the six; the second is refused.
    for (const auto& player : Team().ListPlayers) player->age = 33;
    OpenStarter();
    game.Run(R"(
        tap Menu
        tap Release
        tap ReleaseConfirm
        expect has retired
        tap Starter0
        tap Menu
        tap Release
        tap ReleaseConfirm
        expect needs five players
    )");
    Restart();
    EXPECT_EQ(Team().ListPlayers.size(), 5u);
}

TEST_F(PlayerScreens, OnlyTheCoachsOwnPlayersAreManagedAndNoneDuringAGame) {
    // Takes the first team that is not the coach's: index 1 if his stands at 0, otherwise 0.
    const BasketballTeam& other = *League().ListTeams.at(League().ListTeams.at(0)->id == Team().id ? 1 : 0);
    const PlayerDetailsArgs args{other.id, other.ListPlayers.at(0)->id};
    Open("PlayerDetails", args);
    game.Tap("Menu");
    for (const char* entry : {"Training", "DefenseTraining", "SendDown"}) EXPECT_FALSE(game.CanTap(entry)) << entry;
    game.Run("tap Watch \n tap Trade");
    EXPECT_EQ(game.Screen(), "Clubhouse/TradesScreen");
    game.Expect(other.ListPlayers.at(0)->name);
    Restart();
    EXPECT_THAT(DataContainer::Instance().GetWatchList(), testing::ElementsAre(args.PlayerId));

    // A game in progress is enough to lock even the coach's own player, with no other change to
    // him.
    BasketballDataContainer::Instance().SaveCurrentGame(CoachGame::StartOrResume(League(), GameSettings()));
    OpenStarter();
    EXPECT_FALSE(game.CanTap("Menu"));
    EXPECT_FALSE(game.CanTap("Train"));
}

TEST_F(PlayerScreens, ScreensWithoutTheirPlayerCloseAndAnArrivalClosesOnlyItself) {
    game.Tap("Lineup");
    const std::string below = game.Screen();
    for (const char* screen :
         {"PlayerDetails", "Lineup/PlayerTraining", "Lineup/FavoritePlayer", "ContractOffer", "PlayerArrival"}) {
        Open(screen, PlayerDetailsArgs{Team().id, "nobody"});
        // In the moment before it closes, a tap would act on nobody.
        const bool isOpen = game.Screen() != below;
        // If the screen has closed already, the names would be those of the lineup below, which
        // may well be tapped, so an empty list is walked instead.
        for (const std::string& name : isOpen ? game.TappableNames() : std::vector<std::string>()) {
            EXPECT_FALSE(game.CanTap(name)) << screen << ' ' << name;
        }
        game.Wait(32);
        EXPECT_EQ(game.Screen(), below) << screen;
    }

    // The arrival closes by itself after a while. When it is left early, the rest of the wait
    // shows that its pending close does not take the lineup with it.
    for (const bool leavesEarly : {false, true}) {
        Open("PlayerArrival", PlayerDetailsArgs{.PlayerId = Starter().id});
        game.Run("wait 1000 \n expect Welcome to the team");
        if (leavesEarly) game.Back();
        game.Wait(3000);
        EXPECT_EQ(game.Screen(), below);
    }
}

}  // namespace
}  // namespace torvek
