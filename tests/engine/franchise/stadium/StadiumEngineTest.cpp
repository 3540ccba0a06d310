/*
 * Drives the stadium engine through single home games, booked days, restarts and a season's end,
 * and compares money, attendance, awards, morale and mail with figures worked out by hand. SetUp
 * puts in the round catalogue, so the expected sums can be traced from a few small costs and
 * revenues. A case shapes its stadiums through StadiumOf, then hosts one game with Host, sends a
 * whole day through BookDay or calls the engine directly. A restart makes the engine read its save
 * again, so stadiums are fetched anew after it.
 */
#include <numeric>

#include "engine/core/model/GameScore.h"
#include "tests/engine/franchise/stadium/StadiumFixture.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A game with two team ids and an id made from them. Scores and winner stay blank because no
// expectation here reads them. Home team 0 and visitor 1 give the id "1 at 0".
struct PlainGame : GameScore {
    PlainGame(int home, int visitor) {
        homeTeamId = std::to_string(home);
        visitorTeamId = std::to_string(visitor);
        id = visitorTeamId + " at " + homeTeamId;
    }
    int getGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    std::string getWinnerTeamId() const override { return {}; }
    std::string getLoserTeamId() const override { return {}; }
    int getHomeTeamScore() const override { return 0; }
    int getVisitorTeamScore() const override { return 0; }
};

HomeGame Game(int homeFans, int visitorFans, int streak, bool isRivalry) {
    HomeGame game;
    game.homeTeamFans = homeFans;
    game.visitorTeamFans = visitorFans;
    game.streak = streak;
    game.isRivalry = isRivalry;
    return game;
}

class StadiumEngineTest : public test::StadiumFixture {
protected:
    void SetUp() override { UseRoundCatalogue(); }

    // Books the same three games whatever the day. Team 99 is not among the career's 30 teams, so
    // the third game shows what happens to a home team whose visitor is unknown. Calling this
    // twice with one day repeats the booking, label included.
    void BookDay(int day) {
        career.season.currentDay = day;
        const std::vector<PlainGame> games = {{0, 1}, {2, 3}, {4, 99}};
        engine.BookGameDay(career.season, "day " + std::to_string(day), games, career.data.GetAnalyticsSender());
    }
    int MoraleOf(int team) const { return career.season.teams.at(team)->Roster().front()->morale; }
};

TEST_F(StadiumEngineTest, TheGateFollowsFansFormShopsAndRivalry) {
    // The second row adds 2 + 2 + 20 + 200 = 224 from its shops, then 10% for size 1 and 3% for a
    // streak of 3, hence 1.13. A streak counts for at most 5% either way, so 8 gives 1.05 and -8
    // gives 0.95. A rivalry adds 2%. Without shops a game brings a flat 1, and the last row shows
    // that no bonus raises it.
    const struct {
        int size;
        std::vector<int> shops;
        HomeGame game;
        int attendance;
        double money;
    } cases[] = {
        {0, {}, Game(0, 0, 0, false), 7'000, 1},
        {1, {0, 1, 100, 200}, Game(50, 30, 3, false), 13'000, 224 * 1.13},
        {0, {100}, Game(50, 0, 8, false), 13'100, 20 * 1.05},
        {0, {100}, Game(100, 0, -8, false), 10'100, 20 * 0.95},
        {0, {900, 901}, Game(50, 0, 0, true), 11'800, 10 * 1.02},
        {0, {}, Game(100, 100, 5, true), 20'000, 1},
    };
    for (const auto& c : cases) {
        Stadium stadium("0", "Home");
        stadium.SeasonTicketHolders = 1'000;
        stadium.Size = c.size;
        stadium.ListShops = c.shops;
        EXPECT_DOUBLE_EQ(Host(stadium, c.game), c.money);
        // A new stadium starts with 7, which is why balances in these tests are written as 7 plus
        // the income.
        EXPECT_DOUBLE_EQ(stadium.Money, 7 + c.money);
        EXPECT_THAT(stadium.ListSeasonAttendances, ElementsAre(c.attendance));
    }
}

TEST_F(StadiumEngineTest, AnEventPaysOnceAndOnlyTheCoachHearsOfHis) {
    ChallengeModel model;
    model.Type = ChallengeType::STADIUM_EVENT;
    // Equal bounds fix the target at 1, so a single event is enough to fulfil the challenge.
    model.XMinValue = model.XMaxValue = 1;
    ChallengesEngine::GetInstance().GenerateChallengeFromModel(model, true);

    StadiumEvent event;
    event.Bonus = 10;
    // The name itself contains PARK. The post must still read "PARK Life at Team 0 Stadium", so an
    // inserted name may not be searched for tokens again.
    event.EventAttractionName = "PARK Life";
    event.personaTexts = {"EVENT at PARK"};
    // The computer's team has to go first. Once the coach's event has fulfilled the challenge it
    // stays waiting, and a later check on team 1 could not tell whose event did it.
    for (const int team : {1, 0}) {
        Stadium& stadium = StadiumOf(team);
        stadium.SeasonTicketHolders = 1'000;
        stadium.ListShops = {100};
        stadium.OrganizeEvent(event);
        HomeGame game;
        game.shouldBuild = team != 0;
        EXPECT_DOUBLE_EQ(Host(stadium, game), 22);
        EXPECT_TRUE(stadium.LastEvent && !stadium.UpcomingEvent);
        EXPECT_EQ(ChallengesEngine::GetInstance().HasWaitingChallenges(), team == 0);
    }
    // The bonus of 10 raised one game from 20 to 22; the next is back at 20.
    EXPECT_DOUBLE_EQ(Host(StadiumOf(0)), 20);
    EXPECT_THAT(news->posts, ElementsAre("PARK Life at Team 0 Stadium"));
    EXPECT_THAT(news->mails, ElementsAre("PARK Life drew 11100"));
}

TEST_F(StadiumEngineTest, PricesRiseWithWhatIsBuiltOfTheSameKind) {
    Stadium& stadium = StadiumOf(0);
    stadium.ListShops = {0, 1, 100, 900};
    // A price is the level's cost, multiplied by its coefficient once for each shop already built
    // on that level: 4 * 2 * 2 = 16 beside shops 0 and 1, and 40 * 2 = 80 beside shop 100.
    // Decorations have their own count, 50 * 3 = 150.
    EXPECT_EQ(engine.GetShopPrice(stadium, Shop(2)), 16);
    EXPECT_EQ(engine.GetShopPrice(stadium, Shop(101)), 80);
    EXPECT_EQ(engine.GetMonumentPrice(stadium), 150);
    // A spot costs half of the next shop on the level that matches the size, here 16 / 2 = 8. Size
    // 4 lies beyond the last level, so level 2 is used: 400 / 2 = 200.
    EXPECT_EQ(engine.GetShopExtraSpotPrice(stadium), 8);
    stadium.Size = 4;
    EXPECT_EQ(engine.GetShopExtraSpotPrice(stadium), 200);
}

TEST_F(StadiumEngineTest, AFullComputerStadiumBuysSpotsAndThenExtends) {
    Stadium& stadium = StadiumOf(1);
    stadium.ListShops.resize(15);
    std::iota(stadium.ListShops.begin(), stadium.ListShops.end(), 100);
    stadium.ListShops.push_back(900);
    stadium.UnlockedShopsSpots = 4;
    stadium.Money = 702;

    // With no shop of level 0 a spot costs 4 / 2 = 2, so 702 becomes 700. The spots are then used
    // up and the next call turns to the extension. That costs 700 and asks for more than its
    // price, so the size stays at 0.
    engine.AddNewShop(stadium, stadium.Money);
    EXPECT_EQ(stadium.UnlockedShopsSpots, 5);
    EXPECT_EQ(stadium.Money, 700);
    engine.AddNewShop(stadium, stadium.Money);
    EXPECT_EQ(stadium.Size, 0);

    // One more is enough, and 1 is left. The extension clears the shops but keeps the decoration.
    stadium.Money = 701;
    engine.AddNewShop(stadium, stadium.Money);
    EXPECT_EQ(stadium.Size, 1);
    EXPECT_EQ(stadium.Money, 1);
    EXPECT_EQ(stadium.GetMaxShopsCount(), 20);
    EXPECT_THAT(stadium.ListShops, ElementsAre(900));
}

TEST_F(StadiumEngineTest, ADayBooksItsHomeGamesAndSkipsThePreseason) {
    career.season.isPreseason = true;
    BookDay(1);
    EXPECT_THAT(StadiumOf(0).ListSeasonEarnings, IsEmpty());

    career.season.isPreseason = false;
    career.season.records.at(0)->streak = "L12";
    career.CoachTeam().rivalTeamId = "1";
    StadiumOf(0).ListShops = {100};
    StadiumOf(0).Size = 1;
    BookDay(3);
    career.data.RestartGame();

    // Size 1 adds 10%, the losing streak of 12 is held at -5% and the rivalry adds 2%, so the
    // shop's 20 become 20 * 1.07.
    EXPECT_THAT(StadiumOf(0).ListSeasonEarnings, ElementsAre(testing::DoubleEq(20 * 1.07)));
    // The coach now has 28.4, enough for a shop at 4, yet the engine builds nothing for him.
    EXPECT_THAT(StadiumOf(0).ListShops, ElementsAre(100));
    EXPECT_EQ(StadiumOf(0).LastGameGamescoreId, "1 at 0");
    EXPECT_THAT(StadiumOf(1).ListSeasonEarnings, IsEmpty());
    EXPECT_THAT(StadiumOf(4).ListSeasonEarnings, IsEmpty());
    // Both sides of the rivalry gain 2, team 2 gains 1 from its plain game, and team 4 stays at 50
    // because its game was skipped.
    EXPECT_THAT((std::vector{MoraleOf(0), MoraleOf(1), MoraleOf(2), MoraleOf(4)}), ElementsAre(52, 52, 51, 50));
    EXPECT_THAT(news->mails, ElementsAre("welcome to Team 0 Stadium"));
}

TEST_F(StadiumEngineTest, ARetriedDayIsBookedOnceEvenAfterARestart) {
    career.season.teams.at(7)->city = career.season.LegendsContestCity;
    StadiumOf(8).ListShops = {100};
    StadiumOf(9).ListShops = {101, 900};
    StadiumOf(10).ListShops = {101};
    StadiumOf(11).ListSeasonAttendances = {19'000};
    // Each day is booked three times, the last time after a restart, so the mark of a booked day
    // must be in the save and not just in memory. Two days therefore bring team 0 no more than 1 +
    // 1, and the contest pays the team of its city 100 once.
    for (const int day : {22, 72}) {
        BookDay(day);
        BookDay(day);
        career.data.RestartGame();
        BookDay(day);
    }

    EXPECT_EQ(StadiumOf(0).Money, 7 + 2);
    EXPECT_EQ(StadiumOf(7).Money, 7 + 100);
    EXPECT_EQ(MoraleOf(0), 52);
    EXPECT_THAT(StadiumOf(8).ListAwards, ElementsAre(Stadium::AWARD_BEST_FOOD));
    // Team 10 owns the same shop 101, so this also shows that an equal rival does not take the
    // shopping award from team 9.
    EXPECT_THAT(StadiumOf(9).ListAwards, ElementsAre(Stadium::AWARD_BEST_SHOPPING, Stadium::AWARD_BEST_FAMILY_VALUE));
    EXPECT_THAT(StadiumOf(11).ListAwards, ElementsAre(Stadium::AWARD_BEST_BALLPARK));
    EXPECT_THAT(news->mails, ElementsAre("contest in New York", "awards"));
}

TEST_F(StadiumEngineTest, AFailedSaveNeitherStopsTheDayNorLosesItsMoney) {
    career.saver->isFull = true;
    BookDay(5);
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1);

    career.saver->isFull = false;
    // Day 5 must not pay again, and a later save must carry what the failed one missed: 7 + 1 + 1
    // after the restart.
    BookDay(5);
    BookDay(6);
    career.data.RestartGame();
    EXPECT_EQ(StadiumOf(0).Money, 7 + 2);
}

TEST_F(StadiumEngineTest, AtTheSeasonsEndOnlyWellFilledComputerStadiumsGrow) {
    for (const int team : {0, 1, 2}) {
        StadiumOf(team).AddMoney(1'000, true);
        // The averages lie half a visitor either side of 10'000: 9'999.5 for team 2, 10'000.5 for
        // the others. Each has more than the 700 an extension costs, so team 2 fails on attendance
        // and team 0 because its id is passed below as the coach's.
        StadiumOf(team).ListSeasonAttendances = {10'000, team == 2 ? 9'999 : 10'001};
    }
    engine.OnSeasonEnded(engine.StadiumContainer->GetListStadiums(), "0");

    EXPECT_THAT((std::vector{StadiumOf(0).Size, StadiumOf(1).Size, StadiumOf(2).Size}), ElementsAre(0, 1, 0));
    EXPECT_THAT(StadiumOf(0).ListSeasonAttendances, IsEmpty());
    EXPECT_THAT(StadiumOf(0).ListSeasonEarnings, IsEmpty());
}

TEST_F(StadiumEngineTest, ATeamWithoutAStadiumGetsOnlyOneThatNobodyOwns) {
    IStadiumContainer& store = *engine.StadiumContainer;
    EXPECT_EQ(store.GetStadiumByTeamId("new"), nullptr);

    // The new id does two things: "new" now belongs to a real team, and the stadium stored for
    // team 12 has lost its owner. The lookup can then hand it over under its old name.
    career.season.teams.at(12)->id = "new";
    const auto stadium = store.GetStadiumByTeamId("new");
    ASSERT_TRUE(stadium);
    EXPECT_EQ(stadium->ToString(), "new - Team 12 Stadium");
}

TEST_F(StadiumEngineTest, ASaveBeforeTheFirstReadKeepsTheStoredStadiums) {
    engine.RestartGame();
    // The restart drops the loaded list and nothing has asked for it since. A save at this moment
    // must not put an empty list over the stored 30.
    engine.StadiumContainer->SaveListStadiumsAsync().Wait();
    engine.RestartGame();
    EXPECT_EQ(engine.StadiumContainer->GetListStadiums().size(), 30);
}

}  // namespace
}  // namespace torvek
