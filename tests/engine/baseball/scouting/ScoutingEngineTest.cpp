/*
 * Follows scouts abroad from the first day to the end of the season. A scouting day creates the
 * scouts if there are none and lets them find prospects; each scout then waits for the coach's
 * decision on accuracy, spends the days it asks for and files a report. Closing the season credits
 * the pick and clears the rest. The tests share one engine, a singleton, and reload it from the
 * in-memory slot between steps to prove that the state was saved.
 */
#include <gtest/gtest.h>

#include "engine/baseball/roster/BaseballRatingHelper.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/util/RandomExtension.h"
#include "tests/support/baseball/League.h"

namespace torvek {
namespace {

using Floor = Scout::MinPlayerLevel;

// Two continents, scouts who always find somebody, and words that show which list they came from.
ScoutingMetadata Tuning() {
    ScoutingMetadata metadata;
    // Above 100 percent, so the search never fails by chance.
    metadata.ProspectProbability = 101;
    metadata.ListContinents = {{.Id = 0, .Name = "North", .ListCities = {"Alder"}, .ListNames = {"Brask"}},
                               {.Id = 1, .Name = "South", .ListCities = {"Cove"}, .ListNames = {"Dunmore"}}};
    metadata.ListNicknames = {"Radar"};
    // NAME is also the tail of NICKNAME. Replacing it first would spoil the longer token.
    metadata.ListScoutBios = {"NICKNAME NAME"};
    metadata.ListReportIntroductions = {"Seen: "};
    // One text for all seven skills: {0} takes the adjective, and HEA is a token that must be gone
    // from the finished report.
    for (auto* list :
         {&metadata.ListRatingContactReports, &metadata.ListRatingPowerReports, &metadata.ListRatingSpeedReports,
          &metadata.ListRatingPitchingReports, &metadata.ListRatingCommandReports,
          &metadata.ListRatingStrikeoutsReports, &metadata.ListRatingDefenseReports}) {
        *list = {"{0} HEA"};
    }
    metadata.ListRatingBadAdjectives = {"bad"};
    metadata.ListRatingBelowAverageAdjectives = {"fair"};
    metadata.ListRatingGreatAdjectives = {"great"};
    metadata.ListRatingReportLabel = {"Grade {0}."};
    // The first entry is 1, so a single credited pick is enough for the first step up.
    metadata.ListScoutLevelUpRequiredProspects = {1, 2, 3, 4};
    return metadata;
}

class ScoutingTest : public testing::Test {
protected:
    ScoutingTest() {
        saver->SetCurrentGameId("test");
        // Both containers share one saver, so whatever either of them writes lands in the same
        // slot.
        DataContainer::Instance().DataSaver = BaseballDataContainer::Instance().DataSaver = saver;
        scouting.InitMetadata(Tuning());
    }

    // The engine reads everything again from the slot, as after a restart.
    void Reload() { scouting.RestartGame(); }

    // Looks the scout up on each call, because a reload replaces the scouts and a reference kept
    // from before it would no longer be the engine's.
    Scout& FirstScout() { return *scouting.GetListScouts()->at(0); }

    std::shared_ptr<MemoryDataSaver> saver = std::make_shared<MemoryDataSaver>();
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
};

TEST_F(ScoutingTest, TheFirstDaySendsOneScoutToEachContinentAndEachFindsSomebody) {
    // No scouts exist yet, so this call has to create them as well as send them out.
    scouting.GenerateScoutingDay();
    Reload();

    const auto& scouts = scouting.GetListScouts();
    ASSERT_TRUE(scouts.has_value());
    ASSERT_EQ(scouts->size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Scout& scout = *scouts->at(i);
        EXPECT_EQ(scout.CurrentContinentId, i);
        EXPECT_EQ(scout.Bio, "Radar " + scout.Name);  // the nickname's token is not read as the name's
        EXPECT_TRUE(scout.IsWaitingADecision);
        EXPECT_EQ(scout.ScoutedPlayerDaysSpent, 1);
        const auto prospect = scouting.GetScoutProspect(scout);
        ASSERT_NE(prospect, nullptr);
        EXPECT_EQ(prospect->ContinentId, i);
        EXPECT_EQ(prospect->Gender, SportsPlayer::GENDER_MALE);  // with no league, as in a men's one
        // Accuracy 0 is that of the first sighting. Asking for it again must give the same number
        // as the one stored.
        EXPECT_EQ(scout.ScoutedPlayerBaseRating, scouting.GetProspectRating(scout, *prospect, 0).first);
    }
    EXPECT_TRUE(scouting.IsAnyScoutWaiting());
    // Both prospects still belong to scouts who are waiting, so neither is available.
    EXPECT_TRUE(scouting.GetListAvailableProspects().empty());
}

// Days that the report takes after the decision, and the accuracy that it then has.
struct Decision {
    int accuracy;
    int daysUntilReport;
    ScoutingReport::ScoutingReportAccuracy reported;
};

class ScoutingDecisionTest : public ScoutingTest, public testing::WithParamInterface<Decision> {};

TEST_P(ScoutingDecisionTest, AReportTakesTheDaysThatTheCoachAskedFor) {
    const Decision decision = GetParam();
    scouting.GenerateScoutingDay();
    scouting.SetScoutingDecision(FirstScout(), decision.accuracy);
    Reload();  // the decision is kept in the slot

    // At low accuracy the loop does not run at all: the report is filed by the decision itself.
    // High accuracy needs three more days, and the scout must be busy at the start of each.
    for (int day = 0; day < decision.daysUntilReport; ++day) {
        EXPECT_TRUE(FirstScout().IsBusy()) << "day " << day;
        EXPECT_FALSE(FirstScout().IsWaitingADecision);
        scouting.GenerateScoutingDay();
    }
    Reload();
    const auto reports = scouting.GetListScoutingReports();
    // The second scout got no decision, so he is still waiting and files nothing.
    ASSERT_EQ(reports.size(), 1u);
    const ScoutingReport& report = *reports[0];
    EXPECT_EQ(report.AccuracyLevel, decision.reported);
    // Reports stop at 80, although the estimate behind them can be higher.
    EXPECT_LE(report.Rating, 80);
    EXPECT_EQ(report.ScoutId, FirstScout().Id);
    EXPECT_EQ(FirstScout().ScoutedPlayers, 1);
    EXPECT_TRUE(report.ReportText.starts_with("Seen: ")) << report.ReportText;
    EXPECT_TRUE(report.ReportText.ends_with("Grade " + std::to_string(report.Rating) + ".")) << report.ReportText;
    EXPECT_EQ(report.ReportText.find("HEA"), std::string::npos) << report.ReportText;
    // A reported prospect stays on the list until the pick.
    EXPECT_FALSE(FirstScout().IsBusy());
    // One prospect from each scout: the first scout does not find another on the day that he
    // reports.
    EXPECT_EQ(scouting.GetListAllProspects().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Accuracies, ScoutingDecisionTest,
    testing::Values(Decision{Scout::ACCURACY_LOW, 0, ScoutingReport::ScoutingReportAccuracy::LOW},
                    Decision{Scout::ACCURACY_MEDIUM, 1, ScoutingReport::ScoutingReportAccuracy::MEDIUM},
                    Decision{Scout::ACCURACY_HIGH, 3, ScoutingReport::ScoutingReportAccuracy::HIGH}));

TEST_F(ScoutingTest, ALowReportRepeatsTheRatingAnnouncedAtDiscovery) {
    scouting.GenerateScoutingDay();
    // Copied as a number first, because filing the report sets the scout's stored rating back to
    // 0. The report caps it, so an announced 90 would be reported as 80.
    const int announced = FirstScout().ScoutedPlayerBaseRating;
    scouting.SetScoutingDecision(FirstScout(), Scout::ACCURACY_LOW);
    EXPECT_EQ(scouting.GetListScoutingReports().at(0)->Rating, std::min(80, announced));
    EXPECT_EQ(FirstScout().ScoutedPlayerBaseRating, 0);
}

// A spread that the scout's level would take below nothing is none: the estimate is then exact.
TEST_F(ScoutingTest, AMasterScoutRatesExactlyAtHighAccuracy) {
    scouting.GenerateScoutingDay();
    // A copy, so the engine's own scout keeps his level. It still carries the link to the
    // prospect, which is how the next call finds him.
    Scout master = FirstScout();
    master.Level = Scout::MAX_LEVEL;
    const auto prospect = scouting.GetScoutProspect(master);
    // Several draws, because an estimate with any spread left would sooner or later miss the exact
    // rating.
    for (int draw = 0; draw < 20; ++draw) {
        const auto [rating, multiplier] = scouting.GetProspectRating(master, *prospect, Scout::ACCURACY_HIGH);
        EXPECT_EQ(multiplier, 1.0);
        EXPECT_EQ(rating, BaseballRatingHelper::GetDraftRating(*prospect));
    }
}

TEST_F(ScoutingTest, AScoutsFloorDropsTheProspectsBelowIt) {
    ScoutingMetadata metadata = Tuning();
    metadata.ScoutSkillMediumThreshold = 0;   // everyone passes
    metadata.ScoutSkillHighThreshold = 1000;  // nobody does
    scouting.InitMetadata(metadata);
    // The scouts are made ahead of the first day so that their floors are set before anybody is
    // found.
    scouting.GenerateListScouts();
    scouting.GetListScouts()->at(0)->MinPlayerSkillLevel = Floor::MEDIUM;
    scouting.GetListScouts()->at(1)->MinPlayerSkillLevel = Floor::HIGH;

    scouting.GenerateScoutingDay();
    EXPECT_TRUE(scouting.GetListScouts()->at(0)->IsBusy());
    EXPECT_FALSE(scouting.GetListScouts()->at(1)->IsBusy());
    EXPECT_EQ(scouting.GetListAllProspects().size(), 1u);

    // One call sets the floor for all the scouts, and it must also reach the slot to survive the
    // reload.
    scouting.SetMinSkillLevel(Floor::LOW);
    Reload();
    for (const auto& scout : *scouting.GetListScouts()) EXPECT_EQ(scout->MinPlayerSkillLevel, Floor::LOW);
}

TEST_F(ScoutingTest, RatingsFallIntoThreeBands) {
    // The upper limits belong to the lower band: exactly 20 is still bad and exactly 40 still
    // fair. There is no upper limit on the last band, so 120 is great too.
    for (const auto& [rating, adjective] : std::vector<std::pair<double, std::string>>{
             {0, "bad"}, {20, "bad"}, {20.5, "fair"}, {40, "fair"}, {40.5, "great"}, {120, "great"}}) {
        EXPECT_EQ(scouting.GetRatingQualifier(rating), adjective) << rating;
    }
}

TEST_F(ScoutingTest, ClosingTheSeasonCreditsThePickAndEmptiesEverything) {
    scouting.GenerateScoutingDay();
    scouting.SetScoutingDecision(FirstScout(), Scout::ACCURACY_LOW);
    EXPECT_FALSE(FirstScout().CanLevelUp(scouting.ScoutingMetadata));  // nobody he found was picked yet

    // The argument is the scout who found the picked player, and only the close adds to his
    // drafted count. The other scout is still waiting at this point, and closing must free him
    // too.
    scouting.CloseScoutingSeason(&FirstScout());
    Reload();
    EXPECT_EQ(FirstScout().DraftedPlayers, 1);
    EXPECT_TRUE(FirstScout().CanLevelUp(scouting.ScoutingMetadata));
    EXPECT_FALSE(scouting.IsAnyScoutBusy());
    EXPECT_TRUE(scouting.GetListAllProspects().empty());
    EXPECT_TRUE(scouting.GetListScoutingReports().empty());
}

TEST_F(ScoutingTest, WithoutScoutsNobodyIsBusyAndEveryProspectIsAvailable) {
    // The list is absent until scouts are generated, which is not the same as an empty list. The
    // questions below must cope with that.
    EXPECT_FALSE(scouting.GetListScouts().has_value());
    EXPECT_FALSE(scouting.IsAnyScoutBusy());
    EXPECT_FALSE(scouting.IsAnyScoutWaiting());
    EXPECT_TRUE(scouting.GetListAvailableProspects().empty());
}

TEST(ScoutsAbroad, FindProspectsOfTheLeaguesGender) {
    // The league has to exist before the scouting day and stay alive through it, since the
    // prospects take their gender from it.
    test::BaseballLeague league({.isWomenLeague = true});
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
    scouting.InitMetadata(Tuning());
    scouting.GenerateScoutingDay();
    const auto prospects = scouting.GetListAllProspects();
    ASSERT_FALSE(prospects.empty());
    for (const auto& prospect : prospects) EXPECT_EQ(prospect->Gender, SportsPlayer::GENDER_FEMALE);
}

TEST(ScoutLevels, PointsAndPricesFollowTheLevel) {
    Scout scout;
    ScoutingMetadata metadata;
    metadata.ListScoutLevelUpTrainingPrices = {100, 200};
    // Up to level 4 the points are 500 times the level, as in 4 * 500 = 2000. Level 5 breaks the
    // pattern with 1000.
    for (const auto& [level, points] : std::vector<std::pair<int, int>>{{1, 500}, {4, 2000}, {5, 1000}}) {
        scout.Level = level;
        EXPECT_EQ(scout.GetTrainingPointsToLevelUp(), points) << level;
    }
    scout.Level = 2;
    // Levels count from 1 and the list from 0, so level 2 reads the second price.
    EXPECT_EQ(scout.GetNextTrainingLevelPrice(metadata), 200);
    scout.Level = Scout::MAX_LEVEL;
    // More than enough players, so it is the top level alone that rules out another step.
    scout.ScoutedPlayers = scout.DraftedPlayers = 100;
    EXPECT_FALSE(scout.CanLevelUp(metadata));
}

}  // namespace
}  // namespace torvek
