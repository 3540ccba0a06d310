/*
 * Follows football contracts through the offseason: how a free agent answers competing offers, how
 * the free agent pool is kept, and how the offseason runs into preseason and a new regular season.
 * CourtedFreeAgent puts a highly priced player into the pool with two offers, and considerContract
 * then makes him sign, haggle or wait depending on offseasonDay. The later tests drive whole days
 * through startOffseason, advanceOffseason and endOffseason, which have to come in that order.
 * Chance plays a part in the answers, so the tests repeat a call or ask until something changes.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/core/model/SportsContract.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/football/draft/FootballMinorTeam.h"
#include "tests/support/Fixtures.h"
#include "tests/support/football/League.h"

namespace torvek {
namespace {

using test::FootballLeague;

// A star quarterback, whose asking price is above the haggling floor.
std::shared_ptr<FootballPlayer> Star() {
    const auto player = test::football::GeneratedPlayer(FootballPlayer::POSITION_QUATERBACK);
    player->playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    player->listTitles = {FootballPlayer::TITLE_PLAYER_MVP};
    player->uniqueId = "legend";
    // LineRatings hands out pointers to the player's own ratings, so this loop writes to him
    // directly.
    for (int* rating : player->LineRatings()) *rating = 99;
    player->currentContract.reset();
    return player;
}

// A free agent with the offers of two league teams, as shares of his price.
std::shared_ptr<FootballPlayer> CourtedFreeAgent(FootballSeason& season, double bestShare, double otherShare) {
    const auto pool = season.getFreeAgentsTeam();
    const auto player = Star();
    const double best = bestShare * player->GetPlayerPriceForTrade();
    const double other = otherShare * player->GetPlayerPriceForTrade();
    pool->addNewPlayer(player, false);
    // The better offer stands second, so taking the first one in the list would pick the wrong
    // team. Both bidders are ordinary league teams, as the coach's team is at index 0.
    player->listOfferedContract = {std::make_shared<SportsContract>(2, other, false, false, season.listTeams[2]->id),
                                   std::make_shared<SportsContract>(2, best, false, false, season.listTeams[1]->id)};
    return player;
}

// Asks him until he has made up his mind, as later in the offseason he may take his time.
void AskUntilDecided(FootballSeason& season, const std::shared_ptr<FootballPlayer>& player,
                     const std::string& coachTeamId, IPostmanEngine& postman) {
    // A copy of the list, compared pointer by pointer with the live one: an offer dropped, or the
    // list emptied, counts as a decision. The limit of 100 keeps a player who never decides from
    // hanging the test. The season's own day does not move here.
    const auto offers = player->listOfferedContract;
    for (int day = 0; day < 100 && player->listOfferedContract == offers; ++day) {
        season.considerContract(player, *season.getFreeAgentsTeam(), coachTeamId, postman);
    }
}

TEST(FootballContracts, AFreeAgentHagglesUntilTheLastDaysOfTheOffseason) {
    FootballLeague league;
    FootballSeason& season = *league.season;
    season.isOffseason = true;

    season.offseasonDay = 10;
    const auto haggler = CourtedFreeAgent(season, 1, 0.5);
    const double price = haggler->GetPlayerPriceForTrade();
    // The price must lie above the haggling floor, or the player would have no reason to ask for
    // more and the checks below would test nothing.
    ASSERT_GT(price, 10);
    AskUntilDecided(season, haggler, league.coachTeam->id, *league.postman);
    // He has turned down the offer of half his price and keeps the one at full price. Haggling
    // raises what he asks by 1 but leaves him in the pool, so the same offer would now fall short.
    ASSERT_EQ(haggler->listOfferedContract.size(), 1u);
    EXPECT_EQ(haggler->listOfferedContract[0]->money, price);
    EXPECT_EQ(haggler->minAskedPriceForContract, price + 1);
    EXPECT_TRUE(season.getFreeAgentsTeam()->getPlayerById(haggler->id));

    // The same two offers on day 31 end differently: he signs with the better bidder, moves from
    // the pool to that team, and gets the money offered without the extra 1.
    season.offseasonDay = 31;
    const auto signer = CourtedFreeAgent(season, 1, 0.5);
    AskUntilDecided(season, signer, league.coachTeam->id, *league.postman);
    EXPECT_TRUE(signer->listOfferedContract.empty());
    EXPECT_TRUE(season.listTeams[1]->getPlayerById(signer->id));
    EXPECT_FALSE(season.getFreeAgentsTeam()->getPlayerById(signer->id));
    EXPECT_EQ(signer->currentContract->money, signer->GetPlayerPriceForTrade());
}

TEST(FootballContracts, APlayerAnswersOnTheDayUntilFreeAgencyOpens) {
    FootballLeague league;
    FootballSeason& season = *league.season;

    for (const int offseasonDay : {0, 1, 2}) {
        season.offseasonDay = offseasonDay;
        season.isOffseason = offseasonDay > 0;
        // Twenty players a day, since a single one might answer at once by luck. Each gets exactly
        // one call, unlike in the test above, and offers of three and two times his price.
        for (int player = 0; player < 20; ++player) {
            const auto agent = CourtedFreeAgent(season, 3, 2);
            season.considerContract(agent, *season.getFreeAgentsTeam(), league.coachTeam->id, *league.postman);
            ASSERT_TRUE(agent->listOfferedContract.empty()) << offseasonDay;
        }
    }
}

TEST(FootballPool, StaysInOrderOfPriceAndIsMadeWhenMissing) {
    FootballSeason season;
    test::football::UseFootball();
    DataContainer::Instance().getListLastNames();
    const auto pool = season.getFreeAgentsTeam();
    EXPECT_EQ(pool->city, SportsTeam::FREE_AGENTS_NAME);
    // The first call makes the pool and this one must find it again; a fresh pool on each call
    // would lose the players added to the old one.
    EXPECT_EQ(season.getFreeAgentsTeam(), pool);

    season.addPlayersToFreeAgency({test::football::RatedLineman(FootballPlayer::POSITION_GUARD, 99),
                                   test::football::RatedLineman(FootballPlayer::POSITION_GUARD, 50)});
    // Starts at 1 to compare neighbours. Equal prices may stand side by side, but a dearer player
    // may not follow a cheaper one.
    for (std::size_t i = 1; i < pool->listPlayers.size(); ++i) {
        ASSERT_GE(pool->listPlayers[i - 1]->GetPlayerPrice(), pool->listPlayers[i]->GetPlayerPrice());
    }
}

TEST(FootballOffseason, RunsItsDaysThenSpringTrainingAndANewRegularSeason) {
    FootballLeague league;
    FootballSeason& season = *league.season;
    season.startOffseason(league.coachTeam->id, *league.postman);
    EXPECT_TRUE(season.isOffseason);
    EXPECT_TRUE(season.getFreeAgentsTeam()->listPlayers.empty());

    season.advanceOffseason(league.coachTeam->id, nullptr, *league.postman, nullptr);
    season.advanceOffseason(league.coachTeam->id, nullptr, *league.postman, nullptr);
    // Two days have passed and contracts still hold. The third call is the one that lets them run
    // out and fills the pool.
    EXPECT_TRUE(season.getFreeAgentsTeam()->listPlayers.empty());
    season.advanceOffseason(league.coachTeam->id, nullptr, *league.postman, nullptr);
    EXPECT_EQ(season.offseasonDay, 3);
    EXPECT_FALSE(season.getFreeAgentsTeam()->listPlayers.empty()) << "contracts run out after day 2";

    // Jumps to the end by hand. endOffseason then has no day left to run, so the pool must keep
    // its size; from day 3 it could still change.
    season.offseasonDay = 40;
    const std::size_t pool = season.getFreeAgentsTeam()->listPlayers.size();
    season.endOffseason(league.coachTeam->id, nullptr, *league.persona, *league.postman, nullptr);
    EXPECT_EQ(season.getFreeAgentsTeam()->listPlayers.size(), pool) << "no further offseason day";
    EXPECT_FALSE(season.isOffseason);
    EXPECT_TRUE(season.isPreseason);
    EXPECT_EQ(season.listGamedaysIds.size(), 4u);
    for (const auto& team : season.listTeams) {
        for (int position = 0; position < FootballPlayer::POSITION_CODE_COUNT; ++position) {
            // The unused codes 8 and 9 are let through first, as no team is expected to have
            // players there.
            const bool isFilled =
                FootballPlayer::IsUnusedPosition(position) || team->doesItHaveEnoughPlayersAtPosition(position);
            EXPECT_TRUE(isFilled) << team->city << " " << position;
        }
    }

    // Noted after the offseason has ended, so the preseason and the change to the regular season
    // must not age anyone again.
    std::map<std::string, int> ages;
    for (const auto& player : season.getAllListPlayers()) ages[player->id] = player->age;
    league.PlayDays(4);
    EXPECT_FALSE(season.isPreseason);
    EXPECT_EQ(season.currentDay, 0);
    EXPECT_EQ(season.listGamedaysIds.size(), 16u);
    for (const auto& record : season.listTeamsStats) {
        // The four preseason games must leave no trace in the new records.
        EXPECT_EQ(record->wins + record->loses, 0);
        EXPECT_EQ(record->streak, "-");
    }
    for (const auto& player : season.getAllListPlayers()) {
        // Players who joined since are skipped. Without this test, the lookup by [] would add them
        // with an age of 0 and fail.
        if (ages.contains(player->id)) {
            EXPECT_EQ(player->age, ages[player->id]);
        }
    }
}

// With a farm team as without one, the opening of free agency is told once, with its headliners.
TEST(FootballOffseason, TellsTheOpeningOfFreeAgencyOnceWithAFarmTeam) {
    struct OpeningCounter : test::SilentPostman {
        // One entry for each message, holding its number of players, so the vector's length tells
        // how often the opening was announced.
        std::vector<std::size_t> openings;
        void sendFreeAgencyOpeningMessage(const RefList<SportsPlayer>& players) override {
            openings.push_back(players.size());
        }
    };
    const auto postman = std::make_shared<OpeningCounter>();
    FootballLeague league({.postman = postman});
    FootballMinorTeam farm("Ironvale Colts", "#224466");
    FootballSeason& season = *league.season;
    season.startOffseason(league.coachTeam->id, *postman);
    // Four days carry the season past the one on which contracts run out, with one more to show a
    // repeated message.
    for (int day = 0; day < 4; ++day) season.advanceOffseason(league.coachTeam->id, &farm, *postman, nullptr);

    // Must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(postman->openings.size(), 1u);
    EXPECT_GT(postman->openings.front(), 0u);
}

}  // namespace
}  // namespace torvek
