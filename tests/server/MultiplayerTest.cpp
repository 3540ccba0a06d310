/*
 * Plays the multiplayer rules through a running server, with each Peer as one device that posts to
 * its routes and reads the JSON replies. Start comes first, since a Peer needs the server's port,
 * and a player joins multiplayer before it plays. Games are mostly played in two steps: one post
 * draws the opponent and spends the energy, a second reports the score and uses up the draw. Time
 * is the fixture's own clock, moved by Advance or by setting now, so that refills and week ends
 * are met exactly and without waiting.
 */
#include <algorithm>
#include <set>

#include "online/models/LiveEvent.h"
#include "online/models/MpFranchises.h"
#include "online/models/MpTournament.h"
#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

using namespace multiplayer;

// Follows one ranked game from a fresh account to its changed profile. The reports around the good
// one show that a result is tied to its draw: none counts before a draw, for another opponent, or
// twice.
TEST_F(ServerTest, ARankedResultNeedsItsDrawCountsOnceAndMovesTheRating) {
    Start();
    Peer peer(server->Port(), "ranked");
    const DovrinUser fresh = peer.JoinMultiplayer("RANKED1");
    EXPECT_EQ(fresh.Elo, 1200);
    EXPECT_EQ(fresh.DivisionIndex, Rules::StandingOf(1200, ServerSettings{}).division + 1)
        << "divisions are read from 1";
    EXPECT_EQ(fresh.Energy, 5);
    EXPECT_EQ(fresh.PlayerLevel, 1);

    // Nothing has been drawn yet, so there is no game that this report could belong to.
    EXPECT_EQ(peer.Post(RANKED_PLAYED, {{"opponent", "CPU0001"}, {"d", "0.01"}, {"v", "0.02"}})->status, 409);

    const auto opponent = Peer::Read<DovrinUser>(peer.Post(PLAY_RANKED));
    EXPECT_EQ(opponent.Name, "Computer club");
    EXPECT_EQ(opponent.gamerTag.rfind("CPU", 0), 0u);
    EXPECT_FALSE(opponent.TeamAsJson.empty());
    EXPECT_LE(std::abs(opponent.Elo - 1200), 80) << "drawn among the nearest ratings";
    // The energy goes at the draw, from 5 to 4, and not at the report: a player who draws and
    // never reports has still paid for the game.
    EXPECT_EQ(peer.Me().Energy, 4);

    const httplib::Params report = {{"opponent", opponent.gamerTag}, {"d", Reciprocal(112)}, {"v", Reciprocal(98)}};
    // A report that names another opponent is refused but leaves the draw open, or the right
    // report on the next line would fail too.
    EXPECT_EQ(peer.Post(RANKED_PLAYED, {{"opponent", "CPU0031"}, {"d", "0.01"}, {"v", "0.02"}})->status, 409);
    const auto first = peer.Post(RANKED_PLAYED, report);
    EXPECT_TRUE(Peer::Read<MpApiResponse>(first).success);
    EXPECT_EQ(first->body.find("\"error\""), std::string::npos) << "a success carries no error";
    EXPECT_EQ(peer.Post(RANKED_PLAYED, report)->status, 409);

    const DovrinUser after = peer.Me();
    // The expected rating comes from the same rule that the server shares, fed with the rating
    // that the opponent was drawn at, because the opponent differs with the draw and no fixed
    // number would hold.
    EXPECT_EQ(after.Elo, Rules::NextElo(1200, opponent.Elo, true, 32));
    EXPECT_EQ(after.Wins, 1);
    EXPECT_EQ(after.Loses, 0);
    EXPECT_EQ(after.MpTotalGamesPlayed, 1);
    // A win pays 20; the lost games of the next test pay 10 each.
    EXPECT_EQ(after.BattlePassXp, 20);
    EXPECT_GT(after.WorldwideRank, 0);
}

// Spends the whole ranked energy, then checks both ways of getting it back: the clock, one unit an
// hour, and the ads.
TEST_F(ServerTest, EnergyRunsOutAndComesBackOnTheClock) {
    Start();
    Peer peer(server->Port(), "energy");
    peer.JoinMultiplayer("ENERGY1");
    for (int game = 0; game < 5; ++game) PlayRanked(peer, 70, 80);
    EXPECT_EQ(peer.Me().Energy, 0);
    EXPECT_EQ(peer.Me().BattlePassXp, 5 * 10);
    // The draw itself is refused at zero, so no game is opened that could not be paid for.
    const auto refused = peer.Post(PLAY_RANKED);
    EXPECT_EQ(refused->status, 409);
    EXPECT_EQ(serial::FromJson<MpApiResponse>(refused->body).error, "no_energy");

    // Both sides of the refill's edge: after 59 minutes there is still nothing, and the sixtieth
    // brings exactly one unit.
    Advance(59 * Rules::MINUTE);
    EXPECT_EQ(peer.Me().Energy, 0);
    Advance(Rules::MINUTE);
    EXPECT_EQ(peer.Me().Energy, 1);

    // An ad pays one more unit, once a UTC day for each kind.
    EXPECT_TRUE(peer.Me().CanWatchRankedAd);
    EXPECT_TRUE(Peer::Read<MpApiResponse>(peer.Post(SHOP, {{"productId", PRODUCT_RANKED_AD}})).success);
    EXPECT_EQ(peer.Me().Energy, 2);
    EXPECT_FALSE(peer.Me().CanWatchRankedAd);
    EXPECT_EQ(peer.Post(SHOP, {{"productId", PRODUCT_RANKED_AD}})->status, 409);
    // The contest ad is still to be had after the ranked one is used up, as each kind keeps its
    // own daily count. A product that the shop doesn't know is a bad request, 400, unlike the 409
    // of an ad already taken.
    EXPECT_TRUE(Peer::Read<MpApiResponse>(peer.Post(SHOP, {{"productId", PRODUCT_CONTEST_AD}})).success);
    EXPECT_EQ(peer.Post(SHOP, {{"productId", "gold"}})->status, 400);
    Advance(Rules::DAY);
    EXPECT_TRUE(peer.Me().CanWatchRankedAd);
}

// One member earns points for a franchise, and the clock is then set to either side of the week's
// end. The steps build on each other: franchise, registration, contests, then the turn of the week
// that pays and resets them.
TEST_F(ServerTest, ContestsFillTheFranchiseTournamentAndTheWeekTurnsOnMonday) {
    Start();
    Peer member(server->Port(), "member");
    Peer loner(server->Port(), "loner");
    member.JoinMultiplayer("MEMBER1");
    loner.JoinMultiplayer("LONER01");

    EXPECT_EQ(loner.Post(JOIN_TOURNAMENT)->status, 409);  // a franchise first
    // An unknown franchise is refused, and so is a second one while the first is held: a member
    // has to leave before joining another. The loner has none to leave, which is refused as well.
    EXPECT_FALSE(Peer::Read<MpApiResponse>(member.Post(JOIN_FRANCHISE, {{"franchiseId", "99"}})).success);
    EXPECT_TRUE(Peer::Read<MpApiResponse>(member.Post(JOIN_FRANCHISE, {{"franchiseId", "2"}})).success);
    EXPECT_FALSE(Peer::Read<MpApiResponse>(member.Post(JOIN_FRANCHISE, {{"franchiseId", "3"}})).success);
    EXPECT_FALSE(Peer::Read<MpApiResponse>(loner.Post(LEAVE_FRANCHISE)).success);
    const auto joined = Peer::Read<MpTournament>(member.Post(JOIN_TOURNAMENT));
    EXPECT_TRUE(joined.success);
    EXPECT_TRUE(member.Me().isRegisteredForTournament);

    // Plays one whole contest, draw and report, and gives back the reply to the report, whose
    // Points are what that game earned. Each call spends one of the day's two contests.
    const auto contest = [&](int home, int visitor) {
        const auto opponent = Peer::Read<DovrinUser>(member.Post(PLAY_RANKED, {{"isContest", "true"}}));
        return Peer::Read<MpApiResponse>(member.Post(
            CONTEST_PLAYED, {{"opponent", opponent.gamerTag}, {"d", Reciprocal(home)}, {"v", Reciprocal(visitor)}}));
    };
    // A win pays 10 and a loss 2, even with no point scored, so the member and its franchise both
    // stand at 12 below.
    EXPECT_EQ(contest(100, 90).Points, 10);
    EXPECT_EQ(contest(0, 90).Points, 2);
    EXPECT_EQ(member.Post(PLAY_RANKED, {{"isContest", "true"}})->status, 409);  // two a day
    DovrinUser user = member.Me();
    EXPECT_EQ(user.ContestPoints, 12);
    EXPECT_EQ(user.ContestEnergy, 0);
    EXPECT_EQ(user.Energy, 5) << "contests spend their own energy";

    const auto tournament = Peer::Read<MpTournament>(member.Get(ACTIVE_TOURNAMENT));
    EXPECT_TRUE(tournament.isEnabled);
    // Each franchise has a row, also those without a point, which is why franchise 0 can be looked
    // up and stands second.
    ASSERT_EQ(tournament.franchisePoints.size(), MpFranchises::Instance().ListFranchises.size());
    EXPECT_EQ(tournament.GetRankingOf(2).points, 12);
    EXPECT_EQ(tournament.GetRankingOf(2).wins, 1);
    EXPECT_EQ(tournament.GetRankingOf(2).ranking, 1);
    EXPECT_EQ(tournament.GetRankingOf(0).ranking, 2);
    const Rules::Millis monday = Rules::WeekEnd(Rules::WeekOf(now));
    EXPECT_EQ(tournament.endDate, monday);
    EXPECT_EQ(tournament.week, Rules::WeekOf(now));
    EXPECT_EQ(tournament.title, "Franchise Cup, week 2") << "a Thursday early in January";
    EXPECT_EQ(tournament.GetShownWeek(), 2);
    EXPECT_EQ(tournament.BattlePassMessage, "Week 2: every game counts until Monday");

    // The event is JSON inside JSON: the title data holds it as a string under its key, so it is
    // parsed a second time. Its end is in seconds, while the rules count in milliseconds, hence
    // the division by 1000.
    const auto event = serial::FromJson<LiveEvent>(
        Peer::Read<hosted::DataValues>(member.Hosted(hosted::GET_TITLE_DATA.path)).data.at("mp_live_event"));
    EXPECT_TRUE(event.IsEnabled);
    EXPECT_EQ(event.endDateTs, monday / 1000);

    // The week's end belongs to the next week: one millisecond before it the 12 points still
    // stand, and at it they are gone. Only the clock is moved here, and the next request already
    // sees the new week.
    now = monday - 1;
    EXPECT_EQ(member.Me().ContestPoints, 12);
    now = monday;
    user = member.Me();
    EXPECT_EQ(user.ContestPoints, 0);
    EXPECT_EQ(user.BattlePassXp, 0);
    EXPECT_FALSE(user.isRegisteredForTournament);
    // The winning franchise's member is given the title in the same turn that clears its points,
    // so the standings have to be settled before they are reset.
    EXPECT_EQ(user.ContestTitles, 1);
    EXPECT_TRUE(user.IsKing);
    EXPECT_EQ(user.FranchiseId, 2) << "the franchise is kept";
    const auto next = Peer::Read<MpTournament>(member.Get(ACTIVE_TOURNAMENT));
    EXPECT_EQ(next.lastFranchiseWinner, 2);
    EXPECT_EQ(next.week, tournament.week + 1);
    EXPECT_EQ(next.title, "Franchise Cup, week 3");
    EXPECT_EQ(next.GetRankingOf(2).points, 0);

    Advance(Rules::DAY);
    // Another read, a day into the new week, must not settle the old one again.
    EXPECT_EQ(member.Me().ContestTitles, 1) << "a week is paid once";
    EXPECT_TRUE(Peer::Read<MpApiResponse>(member.Post(LEAVE_FRANCHISE)).success);
    EXPECT_EQ(member.Me().FranchiseId, DovrinUser::NO_FRANCHISE);
}

TEST_F(ServerTest, TwoPlayersPlayAFriendlyAgainstEachOthersUploadedTeam) {
    Start();
    Peer host(server->Port(), "host");
    Peer guest(server->Port(), "guest");
    host.JoinMultiplayer("HOST001");
    guest.JoinMultiplayer("GUEST01");

    EXPECT_EQ(guest.Post(std::string(PLAY_FRIENDLY) + "HOST001")->status, 404) << "no team uploaded yet";

    // An engine-made team, as a club plays it.
    const std::string team = Peer::Read<DovrinUser>(host.Post(PLAY_RANKED)).TeamAsJson;
    // The bad teams are made from a good one, with the text between a key and the next comma
    // replaced, so that just one value is wrong in each. This needs the key to be present, written
    // without a space after its colon, and followed by a comma. JSON has no NaN of its own, so it
    // goes in as a string.
    std::string notFinite = team;
    const auto number = notFinite.find("\"BasePointsPerGame\":") + std::string("\"BasePointsPerGame\":").size();
    notFinite.replace(number, notFinite.find(',', number) - number, "\"NaN\"");
    std::string unknownStrategy = team;
    const auto strategy =
        unknownStrategy.find("\"MainOffenseStrategy\":") + std::string("\"MainOffenseStrategy\":").size();
    unknownStrategy.replace(strategy, unknownStrategy.find(',', strategy) - strategy, "99");
    // A figure that no team has, which the devices refuse to play: refused here, before anyone spends energy on it.
    std::string hugeFigure = team;
    const auto shots = hugeFigure.find("\"Career3FieldGoalsMade\":") + std::string("\"Career3FieldGoalsMade\":").size();
    // The largest 32-bit integer still reads as a number, so it is the size of the figure that has
    // to be refused and not its form.
    hugeFigure.replace(shots, hugeFigure.find(',', shots) - shots, "2147483647");
    for (const std::string& bad : {std::string("{}"), std::string("not json"), std::string(R"({"ListPlayers":[]})"),
                                   notFinite, unknownStrategy, hugeFigure}) {
        EXPECT_FALSE(Peer::Read<MpApiResponse>(host.Post(LINEUP, {{"team", bad}, {"meta", "3"}})).success)
            << bad.substr(0, 40);
    }
    // The exact message shows that the team was refused for its number, and not because the edit
    // broke the JSON.
    EXPECT_EQ(Peer::Read<MpApiResponse>(host.Post(LINEUP, {{"team", notFinite}, {"meta", "3"}})).message,
              "The team holds a number that is not finite");
    EXPECT_TRUE(Peer::Read<MpApiResponse>(host.Post(LINEUP, {{"team", team}, {"meta", "3"}})).success);
    EXPECT_TRUE(host.Me().HasTeam);

    // The tag is a part of the path, sent encoded and decoded once the route is known.
    const auto opponent = Peer::Read<DovrinUser>(guest.Post(std::string(PLAY_FRIENDLY) + "ho%73t001"));
    // %73 is an s, so the path asks for host001 and finds HOST001: tags are matched without regard
    // to case, as the last login of this test shows again.
    EXPECT_EQ(opponent.gamerTag, "HOST001");
    // Compared inside EXPECT_TRUE, which keeps two whole teams out of the output when they differ.
    EXPECT_TRUE(opponent.TeamAsJson == team) << "the team comes back as it was uploaded";
    const httplib::Params report = {{"opponent", "HOST001"}, {"d", Reciprocal(101)}, {"v", Reciprocal(99)}};
    EXPECT_TRUE(Peer::Read<MpApiResponse>(guest.Post(FRIENDLY_PLAYED, report)).success);
    EXPECT_EQ(guest.Post(FRIENDLY_PLAYED, report)->status, 409);
    EXPECT_EQ(guest.Me().Elo, 1200) << "friendlies are unranked";

    // The host does have a team by now, so the 409 is for playing against oneself; a tag that
    // nobody holds is a 404.
    EXPECT_EQ(host.Post(std::string(PLAY_FRIENDLY) + "HOST001")->status, 409);
    EXPECT_EQ(guest.Post(std::string(PLAY_FRIENDLY) + "NOBODY9")->status, 404);
    EXPECT_EQ(guest.JoinMultiplayer("IGNORED").gamerTag, "GUEST01") << "a second login keeps the account";
    Peer third(server->Port(), "third");
    EXPECT_EQ(third.Post(LOGIN, {{"gamerTag", "host001"}})->status, 409);
}

// Live events and saga games each draw on a supply of their own, with a refill of its own for the
// saga.
TEST_F(ServerTest, LiveEventsAndSagaGamesSpendTheirOwnEnergies) {
    Start();
    Peer peer(server->Port(), "events");
    peer.JoinMultiplayer("EVENTS1");
    // Reads the live event energy from the hosted inventory, where it is kept as a currency, and
    // asks the server anew at each call.
    const auto energy = [&] {
        return Peer::Read<hosted::InventoryResult>(peer.Hosted(hosted::GET_INVENTORY.path)).virtualCurrency.at("LE");
    };
    EXPECT_EQ(energy(), 5);

    EXPECT_FALSE(
        Peer::Read<MpApiResponse>(peer.Post(LIVE_EVENT_PLAYED, {{"homeScore", "90"}, {"visitorScore", "80"}})).success);
    Peer::Read<DovrinUser>(peer.Post(PLAY_LIVE_EVENT));
    EXPECT_EQ(energy(), 4);
    const auto won =
        Peer::Read<MpApiResponse>(peer.Post(LIVE_EVENT_PLAYED, {{"homeScore", "90"}, {"visitorScore", "80"}}));
    EXPECT_TRUE(won.success);
    EXPECT_EQ(won.Points, 12);
    EXPECT_FALSE(
        Peer::Read<MpApiResponse>(peer.Post(LIVE_EVENT_PLAYED, {{"homeScore", "90"}, {"visitorScore", "80"}})).success);

    const auto board =
        Peer::Read<std::vector<DovrinUser>>(peer.Get(std::string(LEADERBOARDS) + "?leaderboard=liveEventPoints"));
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(board[0].gamerTag, "EVENTS1");
    EXPECT_EQ(board[0].Rank, 1);
    EXPECT_EQ(board[0].Score, 12);

    // The reply's Points hold the saga games left, not points earned: ten games count down from 9
    // to 0, and the eleventh is refused.
    for (int left = 9; left >= 0; --left) {
        const auto saga = Peer::Read<MpApiResponse>(peer.Post(PLAY_SAGA));
        EXPECT_TRUE(saga.success);
        EXPECT_EQ(saga.Points, left);
    }
    EXPECT_FALSE(Peer::Read<MpApiResponse>(peer.Post(PLAY_SAGA)).success);
    // 20 for the live event won and 5 for each of ten saga games make 70; the refused requests
    // added nothing.
    EXPECT_EQ(peer.Me().BattlePassXp, 20 + 10 * 5);
    Advance(30 * Rules::MINUTE);
    // Half an hour brings back one game, and playing it leaves 0 again.
    EXPECT_EQ(Peer::Read<MpApiResponse>(peer.Post(PLAY_SAGA)).Points, 0);
}

// Two kinds of board with two ways of counting: hosted positions start at 0, multiplayer ranks at
// 1.
TEST_F(ServerTest, LeaderboardsCountFromTheirEndsAndListTheCaller) {
    Start();
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < 4; ++i) peers.push_back(NewPeer("board-" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) {
        // The first three players get 100, 110 and 120, and the fourth none, so the order on the
        // board is the reverse of the order here.
        hosted::StatisticsRequest request;
        request.statistics = {{"most_points_game", 100 + 10 * i}};
        ASSERT_EQ(peers[i]->Hosted(hosted::UPDATE_STATISTICS.path, serial::ToJson(request))->status, 200);
    }
    // The highest value is kept.
    hosted::StatisticsRequest lower;
    lower.statistics = {{"most_points_game", 5}};
    ASSERT_EQ(peers[2]->Hosted(hosted::UPDATE_STATISTICS.path, serial::ToJson(lower))->status, 200);

    const std::string request = serial::ToJson(hosted::LeaderboardRequest{"most_points_game", 20});
    const auto around =
        Peer::Read<hosted::LeaderboardResult>(peers[0]->Hosted(hosted::GET_LEADERBOARD_AROUND_USER.path, request));
    ASSERT_EQ(around.leaderboard.size(), 3u);
    EXPECT_EQ(around.leaderboard[0].position, 0);
    EXPECT_EQ(around.leaderboard[0].statValue, 120);
    EXPECT_EQ(around.leaderboard[2].statValue, 100);
    const auto noValue = peers[3]->Hosted(hosted::GET_LEADERBOARD_AROUND_USER.path, request);
    // A caller without a value still gets the board, but is not added to it.
    EXPECT_EQ(Peer::Read<hosted::LeaderboardResult>(noValue).leaderboard.size(), 3u);

    peers[3]->JoinMultiplayer("LAST001");
    const auto elo = Peer::Read<std::vector<DovrinUser>>(peers[3]->Get(std::string(LEADERBOARDS) + "?leaderboard=elo"));
    ASSERT_GE(elo.size(), 33u) << "the clubs and the caller";
    for (std::size_t i = 0; i < elo.size(); ++i) EXPECT_EQ(elo[i].Rank, static_cast<int>(i) + 1);
    EXPECT_TRUE(std::ranges::any_of(elo, [](const DovrinUser& user) { return user.gamerTag == "LAST001"; }));
    // A set drops repeated names, so its size shows that the clubs carry different teams and not
    // one team many times.
    std::set<std::string> clubTeams;
    for (const DovrinUser& user : elo) {
        if (user.gamerTag.rfind("CPU", 0) == 0) clubTeams.insert(user.TeamCity + " " + user.TeamName);
    }
    EXPECT_GE(clubTeams.size(), 30u);

    const auto contest =
        Peer::Read<std::vector<DovrinUser>>(peers[3]->Get(std::string(LEADERBOARDS) + "?leaderboard=contestPoints"));
    // The caller is listed though it has played no contest; the other three peers never joined
    // multiplayer.
    ASSERT_EQ(contest.size(), 1u) << "clubs play no contests";
    EXPECT_EQ(contest[0].Rank, 1);
    EXPECT_EQ(peers[3]->Get(std::string(LEADERBOARDS) + "?leaderboard=wins")->status, 400);
}

// A club has one place in the world: the profile's rank is the one that the rating board gives it, with the
// computer-run clubs above it counted.
TEST_F(ServerTest, TheProfilesWorldRankIsThePlaceOnTheRatingBoard) {
    // The games come before the board is read, and none is played after it, so the board and the
    // profiles describe the same ratings and their ranks can be compared.
    Start();
    std::vector<std::unique_ptr<Peer>> peers;
    for (const char* tag : {"WORLD01", "WORLD02", "WORLD03"}) {
        peers.push_back(NewPeer(tag));
        peers.back()->JoinMultiplayer(tag);
    }
    PlayRanked(*peers[0], 60, 90);
    PlayRanked(*peers[1], 60, 90);
    EXPECT_EQ(peers[2]->Me().WorldwideRank, -1) << "unranked until it has played";

    const auto board =
        Peer::Read<std::vector<DovrinUser>>(peers[0]->Get(std::string(LEADERBOARDS) + "?leaderboard=elo"));
    for (std::size_t i = 0; i < 2; ++i) {
        const DovrinUser me = peers[i]->Me();
        const auto listed = std::ranges::find(board, me.gamerTag, &DovrinUser::gamerTag);
        ASSERT_NE(listed, board.end());
        EXPECT_GT(me.WorldwideRank, 1) << "the computer-run clubs are rated above a club that lost";
        EXPECT_EQ(me.WorldwideRank, listed->Rank) << me.gamerTag;
    }
}

}  // namespace
}  // namespace torvek::test
