/*
 * Checks what becomes of contract offers, expiring contracts and releases, from one day of answers
 * to a whole offseason. The fixture builds a league whose contract mails end up in Inbox as plain
 * words, in the order they were sent. The offer tests free the dearest players or pick one under
 * contract, place offers and let a day of answers pass. They then read rosters, contracts, morale
 * and mails.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/core/league/YearEnd.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

struct Inbox : test::SilentBasketballPostman {
    void sendContractOfferAcceptation(const SportsPlayer&, const std::string&, const SportsTeam&,
                                      const SportsContract&) override {
        mails.push_back("signed");
    }
    void sendContractOfferRefusal(const SportsPlayer&, const std::string&, const SportsTeam&, const SportsContract&,
                                  const SportsContract*, const SportsTeam*, bool isNegociating) override {
        mails.push_back(isNegociating ? "outbid" : "refused");
    }

    std::vector<std::string> mails;
};

class SeasonContracts : public testing::Test {
protected:
    // Moves the league's dearest players to the pool.
    BasketballPlayerList FreeTheStars(int count) {
        BasketballPlayerList stars = season.GetAllListPlayers();
        std::ranges::stable_sort(stars, SportsPlayer::PRICE_COMPARATOR);
        stars.resize(count);
        for (const auto& star : stars) {
            season.GetPlayerTeamById(star->id)->ReleasePlayer(*star);
            star->currentContract.reset();
        }
        // The generated free agents leave the pool, so that later checks on it see the stars
        // alone.
        season.freeAgentsTeam->SetListPlayers({});
        season.addPlayersToFreeAgency(stars);
        return stars;
    }

    static void Offer(SportsPlayer& player, const SportsTeam& team, double money, bool isExtension = false) {
        player.listOfferedContract.push_back(
            std::make_shared<SportsContract>(player.getYearsWantedForContract(), money, isExtension, false, team.id));
    }
    // teamMoney covers the payroll too: a payroll of 90 with 10 to spare makes 100. A signing
    // afterwards eats into the spare part.
    static void SetSpareMoney(SportsTeam& team, double money) { team.teamMoney = team.currentPayroll() + money; }
    void AnswerOffers() { season.ManageContractOffers(coach.id, *inbox); }

    // Must stay declared before the league, which takes this pointer while it is built. Members
    // are initialized in declaration order, and the references below need the league in the same
    // way.
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    test::League league{{.postman = inbox}};
    BasketballSeason& season = *league.season;
    BasketballTeam& coach = *league.coachTeam;
    BasketballTeam& other = *season.ListTeams.at(1);
};

TEST_F(SeasonContracts, AStarWithTwoOffersWaitsADayToBeOutbid) {
    const auto star = FreeTheStars(1).front();
    const double money = 2 * star->GetPlayerPriceForTrade() - 1;
    SetSpareMoney(other, 100);
    Offer(*star, coach, 1);
    Offer(*star, other, money);

    AnswerOffers();
    EXPECT_FALSE(star->currentContract);
    // With a trade price of 20 the higher offer is 39 and the star now asks for 40. The coach, who
    // offered 1, hears of it on the first day; the other team gets its player on the second.
    EXPECT_EQ(star->minAskedPriceForContract, money + 1);
    EXPECT_EQ(inbox->mails, std::vector<std::string>{"outbid"});

    AnswerOffers();
    EXPECT_TRUE(other.getPlayerById(star->id));
    EXPECT_TRUE(season.freeAgentsTeam->ListPlayers.empty());
}

TEST_F(SeasonContracts, EveryoneAnswersOnTheSameDayUntilTheMoneyRunsOut) {
    const BasketballPlayerList stars = FreeTheStars(3);
    SetSpareMoney(coach, 250);
    for (const auto& star : stars) Offer(*star, coach, 100);

    AnswerOffers();
    // Two signings take 200 of the 250, and the remaining 50 can't pay another 100. The last star
    // stays in the pool without a mail, and his offer is dropped.
    EXPECT_EQ(inbox->mails, (std::vector<std::string>{"signed", "signed"}));
    EXPECT_EQ(season.freeAgentsTeam->ListPlayers, BasketballPlayerList{stars.back()});
    EXPECT_TRUE(stars.back()->listOfferedContract.empty());
}

TEST_F(SeasonContracts, AnInsultingExtensionCostsMorale) {
    const auto player = coach.getBestPlayer();
    Offer(*player, coach, 0, true);
    AnswerOffers();
    EXPECT_EQ(player->morale, 50 - 16);
    EXPECT_TRUE(player->listOfferedContract.empty());
    EXPECT_EQ(inbox->mails, std::vector<std::string>{"refused"});
}

TEST_F(SeasonContracts, LeftOverStarsGoOneEachToTheRichestComputerTeams) {
    const BasketballPlayerList stars = FreeTheStars(3);
    ASSERT_GE(stars.back()->GetPlayerPrice(), 18);
    for (const auto& team : season.ListTeams) SetSpareMoney(*team, 7);
    // The coach has the most money and is still passed over. The first star goes to the team with
    // 100 at full price, the second takes the 10 the next team has, and the third stays free: the
    // other teams have just 7, and a team gets one star.
    SetSpareMoney(coach, 500);
    SetSpareMoney(other, 10);
    SetSpareMoney(*season.ListTeams.at(5), 100);

    YearEnd::SignRemainingBigFreeAgents(season, *season.freeAgentsTeam, coach.id);
    EXPECT_EQ(season.GetPlayerTeamById(stars[0]->id), season.ListTeams.at(5));
    EXPECT_EQ(stars[0]->CurrentSalary(), stars[0]->GetPlayerPrice());
    EXPECT_DOUBLE_EQ(stars[1]->CurrentSalary(), 10);
    EXPECT_EQ(season.freeAgentsTeam->ListPlayers, BasketballPlayerList{stars[2]});
}

TEST_F(SeasonContracts, AnUnsignedGreatEntersHisFormerClubsHall) {
    const auto great = other.getBestPlayer();
    great->age = 25;
    great->listTitles = {BasketballPlayer::TITLE_MVP};
    great->initialGames = 0;
    EXPECT_FALSE(season.IsPlayerWorthyOfTheHall(*great));
    great->listTitles.push_back(BasketballPlayer::TITLE_MVP);
    great->currentContract->remainingDuration = 1;

    // His last year is running, so this has to move him to the pool before StartOffseason empties
    // it and puts him in the hall.
    season.ExpiredPlayersGoToFreeAgency(other);
    season.StartOffseason(coach.id, *inbox);
    EXPECT_EQ(season.mapHallOfFame.at(other.id).front(), great);
    EXPECT_TRUE(season.freeAgentsTeam->ListPlayers.empty());
}

TEST_F(SeasonContracts, AReleaseNeverLeavesFewerThanFive) {
    coach.ListPlayers.resize(6);
    EXPECT_TRUE(season.RetirePlayer(coach, coach.ListPlayers.front(), *inbox));
    EXPECT_FALSE(season.RetirePlayer(coach, coach.ListPlayers.front(), *inbox));
    EXPECT_EQ(coach.ListPlayers.size(), 5u);
}

TEST_F(SeasonContracts, TheOffseasonCountsContractsDownOnceAndLeadsToAFreshSeason) {
    const auto farm = league.data.getMinorTeam<BasketballMinorTeam>();
    const auto loyal = coach.ListPlayers.at(0);
    const auto leaver = coach.ListPlayers.at(1);
    loyal->age = leaver->age = 25;
    loyal->currentContract->remainingDuration = 3;
    leaver->currentContract->remainingDuration = 1;
    // Placed on the farm by hand and then taken off the team, so that his last year runs out
    // there.
    farm->ListPlayers = {leaver};
    coach.ReleasePlayer(*leaver);

    season.restartSeason();
    season.StartOffseason(coach.id, *inbox);
    // The third step is the one that counts contracts down. EndOffseason must not do it again, so
    // 2 is expected after it as well.
    for (const int remaining : {3, 3, 2}) {
        season.AdvanceOffseason(coach.id, farm.get(), *inbox);
        EXPECT_EQ(loyal->currentContract->remainingDuration, remaining);
    }
    EXPECT_TRUE(farm->ListPlayers.empty());

    season.EndOffseason(coach.id, farm.get(), *league.persona, *inbox);
    EXPECT_EQ(loyal->currentContract->remainingDuration, 2);
    EXPECT_TRUE(season.isPreseason);
    league.PlayDays(BasketballSeason::PRESEASON_LENGTH);

    EXPECT_EQ(std::tuple(season.isPreseason, season.currentDay, season.listGamedaysIds.size()),
              std::tuple(false, 0, 82u));
    for (const auto& team : season.ListTeams) {
        EXPECT_GE(std::ssize(team->ListPlayers), BasketballTeam::MIN_PLAYERS_COUNT);
        EXPECT_EQ(season.getTeamStatsById(team->id)->wins, 0);
    }
    std::set<std::string> ids;
    for (const auto& player : ToPlayerList(season.GetAllListPlayers(), season.freeAgentsTeam->ListPlayers)) {
        // insert reports false for a known id, so a player held by two teams, or by a team and the
        // pool, fails here.
        EXPECT_TRUE(ids.insert(player->id).second);
        EXPECT_EQ(player->Gender, SportsPlayer::GENDER_MALE);
    }
}

}  // namespace
}  // namespace torvek
