/*
 * Plays through trades as a coach would, from building a deal to accepting or refusing an offer,
 * and then through the sheets of the front office. The fixture autoplays a basketball season and
 * gives two clubs ample money. Tests drive the screens by control name and check the result in the
 * season itself, often after a restart, so that what is checked was also saved.
 */
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

using testing::HasSubstr;

class Trades : public test::ScreenTest {
protected:
    Trades() {
        game.Autoplay("day 3");
        // Ample money keeps the budget from blocking a deal; the budget test lowers it again for
        // one club.
        for (const int team : {OWN, PARTNER}) Team(team).teamMoney = 999;
    }

    static constexpr int OWN = 0;
    static constexpr int PARTNER = 2;

    // Looks the team up in the current season at each call, so it also gives the right object
    // after a restart has loaded another.
    static BasketballTeam& Team(int index) {
        return *BasketballDataContainer::Instance().GetSeason()->ListTeams.at(index);
    }

    void Open(std::string screen) {
        game.Screens().LoadScreen(std::move(screen), true);
        game.Settle();
    }

    // The partner offers its best player for the coach's last, which it would never accept if it were asked.
    static TradeOffer StoreGenerousOffer() {
        // The partner comes first as the proposing team, so its player list comes before the
        // coach's.
        TradeOffer offer(Team(PARTNER).id, Team(OWN).id, {Team(PARTNER).getBestPlayer()->id},
                         {Team(OWN).ListPlayers.back()->id}, false, false);
        DataContainer::Instance().saveTradeOffers({offer});
        return offer;
    }
};

TEST_F(Trades, ADealIsBuiltCalledOffAndThenMade) {
    const auto star = Team(OWN).getBestPlayer();
    const auto reserve = Team(PARTNER).ListPlayers.back();
    Open("Clubhouse/Trades");
    game.Run("tap PartnerTeam \n tap Team1 \n tap PartnerAddPlayer");
    game.Tap(reserve->name);
    // With a player on the partner's side only, the deal cannot be made yet.
    EXPECT_FALSE(game.CanTap("MakeTrade"));
    game.Run("tap OwnAddPick \n expect once a season has set \n tap OwnAddPlayer");
    game.Tap(star->name);

    // A deal can still be called off after 3000 ms, once with the undo button and once by going
    // back. The last wait of 4000 ms shows that the cancelled deal does not go through later.
    game.Run("tap MakeTrade \n wait 3000 \n tap UndoTrade \n expect The trade is called off \n tap MakeTrade");
    game.Run("wait 3000 \n back \n expect The trade is called off \n wait 4000");
    EXPECT_TRUE(Team(OWN).getPlayerById(star->id));

    // Left alone for 3500 ms the deal is final. The restart makes the next checks read the saved
    // rosters, which is why players are looked up by id and not by pointer.
    game.Run("tap MakeTrade \n wait 3500 \n expect The trade is done \n restart \n tap Continue");
    EXPECT_TRUE(Team(PARTNER).getPlayerById(star->id));
    EXPECT_TRUE(Team(OWN).getPlayerById(reserve->id));
    EXPECT_FALSE(Team(OWN).getPlayerById(star->id));
}

TEST_F(Trades, AnOfferHoldsOnlyAsItWasMadeAndLeavesTheListOnceAccepted) {
    const TradeOffer offer = StoreGenerousOffer();
    Team(OWN).draftOrder = 29;
    Team(PARTNER).draftOrder = 0;
    Open("Clubhouse/TradesList");
    // Asking for a pick on top changes the offer, so the partner's consent no longer covers it;
    // clearing the pick brings the offer back.
    game.Run("tap SeeOffer0 \n tap PartnerAddPick \n tap First-round pick");
    EXPECT_FALSE(game.CanTap("MakeTrade"));

    game.Run("tap PartnerPick0Clear \n tap MakeTrade \n wait 3500");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_TRUE(Team(OWN).getPlayerById(offer.listProposingTeamPlayersId.at(0)));
}

TEST_F(Trades, ExplainsABrokenBudgetAndForgetsAPlayerWhoHasLeft) {
    StoreGenerousOffer();
    Team(OWN).teamMoney = 1;
    Open("Clubhouse/TradesList");
    game.Tap("SeeOffer0");
    EXPECT_THAT(game.TextOf("Feedback"), testing::MatchesRegex("This would put you \\$[0-9.]+M over your budget."));

    game.Tap("OwnAddPlayer");
    // This is the player the offer asks for, removed while the picker is open. Coming back must
    // drop him, which leaves the coach's side empty.
    Team(OWN).ListPlayers.pop_back();
    game.Back();
    EXPECT_THAT(game.TextOf("Feedback"), HasSubstr("Put something on each side"));
}

TEST_F(Trades, RefusingTheLastOfferClosesTheList) {
    StoreGenerousOffer();
    Open("Clubhouse/TradesList");
    // Notifications are switched first, because refusing the only offer closes the screen.
    game.Run("tap Notifications \n tap RefuseOffer0");
    EXPECT_EQ(game.Screen(), "NextGameScreen");

    game.Run("restart \n tap Continue");
    EXPECT_FALSE(BasketballDataContainer::Instance().GetSeason()->IsAcceptingTradeNotifications);
    EXPECT_TRUE(DataContainer::Instance().getListTradeOffers().empty());
}

TEST_F(Trades, TheFrontOfficeShowsWhatItsSheetsChange) {
    Open("Clubhouse/FrontOffice");
    // One command per line. The strategy and the coach are checked before the restart, the team
    // name on both sides of it.
    game.Run(R"(
        tap WatchList
        expect watch list is empty
        tap Strategies
        tap MainDefense
        tap Guard the Arc
        tap CloseCoaching
        expect Defense: Guard the Arc
        tap EditStaff
        type CoachName Ada
        tap SaveStaff
        expect Coach Ada
        tap EditTeam
        type TeamName Comets
        tap SaveTeam
        expect The Albuquerque Comets
        restart
        tap Continue
        expect The Albuquerque Comets
    )");
}

}  // namespace
}  // namespace torvek
