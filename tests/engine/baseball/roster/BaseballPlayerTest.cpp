/*
 * Checks how a baseball player's record becomes rates, ratings, grades and prices, and how
 * seasons, position, talent, college and contract change them. Most tests take a player from the
 * shared builders, set a few fields by hand and compare the result with a fixed number. Where the
 * generators draw at random, the checks are ranges instead. The order of calls matters in the
 * season tests, because closing a season alters the same player that the next check reads.
 */
#include <gtest/gtest.h>

#include "engine/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/baseball/roster/BaseballRatingHelper.h"
#include "engine/baseball/roster/PlayerUiHelper.h"
#include "engine/baseball/roster/ProdigyTalent.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/services/TranslationService.h"
#include "platform/Resources.h"
#include "tests/support/baseball/Teams.h"

namespace torvek {
namespace {

using namespace test;

// 400 at-bats: 80 singles, 20 doubles, 4 triples and 16 home runs; 40 walks; 15 steals in 20.
BaseballBatter SeasonedBatter() {
    BaseballBatter batter;
    batter.seasonGames = 82;
    batter.seasonAtBat = 400;
    batter.seasonHits = 120;
    batter.seasonDoubleHits = 20;
    batter.seasonTripleHits = 4;
    batter.seasonHomeruns = 16;
    batter.seasonWalks = 40;
    batter.seasonRuns = 60;
    batter.seasonSteals = 15;
    batter.seasonStealsAttempts = 20;
    return batter;
}

TEST(BaseballBatter, HisRecordGivesHisRatesHisRatingAndHisGrades) {
    BaseballBatter batter = SeasonedBatter();
    batter.DefenseRating = 70;
    // On-base is (120 + 40) / (400 + 40). Slugging counts bases per at-bat: 80 + 2 * 20 + 3 * 4 +
    // 4 * 16 = 196, and 196 / 400 = 0.49.
    EXPECT_DOUBLE_EQ(batter.SeasonOps(), 160.0 / 440 + 0.49);
    EXPECT_NEAR(batter.SeasonWoba(), 0.373386, 1e-6);
    EXPECT_NEAR(batter.SeasonRunsCreated(), 75.4568, 1e-4);
    EXPECT_NEAR(batter.GetSeasonWar(0.15), 4.18568, 1e-5);
    EXPECT_EQ(batter.GetPlayerRating(), 92);
    EXPECT_EQ(BaseballRatingHelper::GetDraftRating(batter), 67);
    EXPECT_EQ(batter.GetNotableFactsAboutPlayer(), "0.300 AVG 16HR 60R ");

    // Read before the season is closed, because closing it moves the numbers into the career
    // record and clears them. With no earlier seasons, the career figure must then equal this one.
    const double woba = batter.SeasonWoba();
    batter.UpdatePlayerAfterSeason(false);
    EXPECT_DOUBLE_EQ(batter.CareerWoba(), woba);
    EXPECT_EQ(batter.SeasonWoba(), 0);
    EXPECT_EQ(batter.playerLevel, SportsPlayer::PLAYER_LEVEL_ELITE);
}

TEST(BaseballBatter, OnlyHisBestTitleRaisesHisPrice) {
    const auto batter = RatedBatter(95);
    // The all-star title adds 3 to the plain price of 22 and the MVP title adds 5. They do not add
    // up, or the last price would be 30.
    EXPECT_EQ(batter->GetPlayerPrice(), 22);
    batter->becomesAllStar();
    EXPECT_EQ(batter->GetPlayerPrice(), 25);
    batter->addTitle(BaseballBatter::BATTER_TITLE_MVP);
    EXPECT_EQ(batter->GetPlayerPrice(), 27);

    // The contract outweighs the titles: the same MVP falls from 27 to 20 on the farm, and to 8
    // once that contract is also marked international.
    batter->currentContract = std::make_shared<SportsContract>(1, 1, false, true);
    EXPECT_EQ(batter->GetPlayerPrice(), 20) << "on the farm";
    batter->currentContract->isInternational = true;
    EXPECT_EQ(batter->GetPlayerPrice(), 8);
    EXPECT_EQ(RatedBatter(80)->getInternationalPrice(), 5);
}

TEST(BaseballBatter, FieldsWorseAwayFromHisPosition) {
    // A shortstop keeps his whole 80 at short, 70% of it in center field (80 * 0.7 = 56) and
    // nothing as a catcher. A designated hitter is worth 5 even with a rating of 80.
    const struct {
        const char* preferred;
        const char* current;
        int rating;
    } cases[] = {{"SS", "SS", 80}, {"SS", "CF", 56}, {"SS", "C", 0}, {"C", "C", 80}, {"DH", "DH", 5}};
    for (const auto& c : cases) {
        const auto batter = GeneratedBatter(c.preferred);
        batter->DefenseRating = 80;
        batter->currentPosition = c.current;
        EXPECT_EQ(batter->getRealDefenseRating(), c.rating) << c.preferred << " at " << c.current;
    }
}

TEST(BaseballPitcher, ThreeOutsMakeAnInningAndTireARelieverTwiceAsFast) {
    const auto starter = GeneratedPitcher(true);
    const auto reliever = GeneratedPitcher(false);
    // An out counts as 0.3 of an inning, so two make 0.6, but the third must give exactly 1.0 and
    // not 0.9. From a full 100, the starter loses 4 an out (100 - 12 = 88) and the reliever 8 (100
    // - 16 = 84).
    for (int out = 0; out < 3; ++out) starter->increaseInningsPlayed();
    for (int out = 0; out < 2; ++out) reliever->increaseInningsPlayed();
    EXPECT_EQ(starter->seasonInningsPlayed, 1.0);
    EXPECT_DOUBLE_EQ(reliever->seasonInningsPlayed, 0.6);
    EXPECT_EQ(starter->energy, 88);
    EXPECT_EQ(reliever->energy, 84);
}

TEST(BaseballPitcher, HisEraGivesHisRatingHisGradeAndTheLeastThatHeCosts) {
    // The role changes the price but not the rating or the grade: at an ERA of 1.9 both pitchers
    // have 99 and 80, yet the starter costs at least 20 and the reliever 7. The floor falls in
    // steps, so going from 1.9 to 2.04 costs one rating point but takes the price from 20 to 14.
    const struct {
        double era;
        bool isStarter;
        int rating, grade, price;
    } cases[] = {{1.9, true, 99, 80, 20}, {2.04, true, 98, 79, 14}, {3.9, true, 71, 29, 7},
                 {1.9, false, 99, 80, 7}, {3.4, false, 77, 43, 2},  {5.5, true, 54, 0, 1}};
    for (const auto& c : cases) {
        const auto pitcher = PitcherWithEra(c.era, c.isStarter);
        pitcher->seasonsCount = 30;  // spreads his value so thin that only the floor is left
        EXPECT_EQ(pitcher->GetPlayerRating(), c.rating) << c.era;
        EXPECT_EQ(BaseballRatingHelper::GetEraRating(*pitcher), c.grade) << c.era;
        EXPECT_EQ(pitcher->GetPlayerPrice(), c.price) << c.era;
    }
}

TEST(BaseballPlayer, WithoutARecordHeRatesNothing) {
    // A pitcher with no innings has also allowed no runs. That must count as no record and rate 0,
    // not as a perfect ERA, and he still has a price of 2.
    const BaseballPitcher pitcher;
    EXPECT_EQ(pitcher.GetPlayerRating(), 0);
    EXPECT_EQ(pitcher.GetPlayerPrice(), 2);
    EXPECT_EQ(BaseballRatingHelper::GetEraRating(pitcher), 0);
    EXPECT_EQ(BaseballBatter().GetPlayerRating(), 0);
}

TEST(BaseballPlayer, GrowsWhileHeHasPotentialAndThenAges) {
    const auto player = GeneratedPitcher();
    player->age = 33;
    // One point of potential is enough for one season of growth. The first full season raises the
    // bonus to 1, and the next finds nothing left and takes 3 away, down to -2, with defense
    // ending at 10 instead of 12.
    player->potential = 1;
    player->DefenseRating = 12;
    player->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(player->PotentialBonus, 0) << "spring training ages nobody";
    player->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player->PotentialBonus, 1);
    player->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player->PotentialBonus, -2);
    EXPECT_EQ(player->DefenseRating, 10);

    player->age = 30;
    // Two seasons are too few for a projection, so it is 0. With four, the result is the mean of
    // the last three, (1 + 2 + 3) / 3 = 2; counting the 9 as well would give 3.75.
    player->ListSeasonWars = {1, 2};
    EXPECT_EQ(player->GetProjectedWar(), 0);
    player->ListSeasonWars = {9, 1, 2, 3};
    EXPECT_DOUBLE_EQ(player->GetProjectedWar(), 2);
}

TEST(BaseballPlayer, OnlyTheExactRookieCoefficientMakesARawPitcher) {
    // The generators are random, so the limits are checked over fifty players.
    for (int i = 0; i < 50; ++i) {
        const auto raw = BaseballPitcher::generatePitcher("Raw", 0, true, SportsPlayer::ROOKIE_LEVEL_COEFF);
        EXPECT_GT(raw->initialHits / raw->initialInningsPlayed, 1.155);
        EXPECT_GE(raw->potential, 3);
        EXPECT_LE(BaseballBatter::generateBatter("Plain", "C", 0, 1)->potential, 4);
    }
}

TEST(BaseballPlayer, AProdigyBringsHisSkillsAndACollegeItsSpecialties) {
    const ProdigyTalent talent{.Position = "P", .Skill1 = 80, .Skill2 = 100, .Skill3 = 50, .Skill4 = 66};
    const auto pitcher = GeneratedPitcher();
    // A value other than zero beforehand shows that the talent overwrites the walks rather than
    // leaving them alone.
    pitcher->initialBaseOnBall = 12;
    pitcher->SetStatsFromProdigy(talent);
    EXPECT_EQ(pitcher->initialBaseOnBall, 0);

    const auto batter = RatedBatter(50);
    batter->SetStatsFromProdigy(talent);
    EXPECT_EQ(batter->initialHits, 300);
    EXPECT_EQ(batter->DefenseRating, 66);

    pitcher->initialHits = 100;
    // Both players go through both specialties, and each must answer only to his own. Contact
    // gives the batter 5% more hits (300 to 315), and pitching takes 5% off the hits that the
    // pitcher allows (100 to 95).
    for (const int strategy : {UniversityData::STRATEGY_CONTACT, UniversityData::STRATEGY_PITCHING}) {
        batter->ApplyUniversitySpecialty(strategy);
        pitcher->ApplyUniversitySpecialty(strategy);
    }
    EXPECT_EQ(batter->initialHits, 315);
    EXPECT_EQ(pitcher->initialHits, 95);
}

TEST(BaseballPlayer, HasHisOwnGoalsAndWords) {
    Resources::SetSport("baseball");
    const TranslationService words;
    const auto batter = GeneratedBatter("SS", SportsPlayer::PLAYER_LEVEL_ELITE);
    const auto closer = GeneratedPitcher(false);
    batter->IsSwitchHitter = true;
    closer->IsSetAsCloser = true;
    closer->hand = BaseballPlayer::HAND_LEFT;
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(words, *batter), "Elite Shortstop");
    EXPECT_EQ(PlayerUiHelper::GetHandLabel(words, *batter), "Switch hitter");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(words, *closer), "Closer");
    EXPECT_EQ(PlayerUiHelper::GetHandLabelAcronym(words, *closer), "LHP");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(words, ProdigyTalent{.Position = "C"}), "Catcher");

    // A goal left at its defaults counts as a batter's.
    EXPECT_TRUE(BaseballPlayerGoalMetadata().IsFor(*batter));
    EXPECT_FALSE(BaseballPlayerGoalMetadata().IsFor(*closer));
}

}  // namespace
}  // namespace torvek
