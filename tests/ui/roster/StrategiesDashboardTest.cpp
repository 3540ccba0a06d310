/*
 * Checks the screen that lists a football team's learned plays with their success rates, and the
 * text it shows when there are none. The fixture builds a two-team season and loads it into the
 * shared container, where the tests and the screen can find it. Each test opens the screen by team
 * id, then compares its rows, flattened to plain strings, with the team's strategy learner.
 */
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "tests/support/drive/ScreenTest.h"
#include "tests/support/football/Teams.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/roster/strategies_dashboard/StrategiesDashboardScreen.h"

namespace torvek {
namespace {

using testing::Contains, testing::Not;

// A two-team football season in which the first team has played once and the second never.
class StrategiesDashboard : public test::ScreenTest {
protected:
    StrategiesDashboard() {
        auto season = std::make_shared<FootballSeason>();
        for (const auto& team : {played, idle}) season->AddNewTeam(team);
        // This local `game` hides the fixture's screen driver of the same name for the rest of the
        // constructor.
        const auto game = test::football::PlayedGame(played, test::football::GeneratedTeam("Eastmoor", "Larks"));
        // Only the home side's results are fed in, so `idle` keeps a learner with no plays and the
        // opponent stays out of the season.
        played->UpdateTeamStrategy(game->HomeStrategiesResults);
        FootballDataContainer::Instance().LoadGameSave(season);
    }

    void Open(const FootballTeam& team) {
        game.Screens().LoadScreen("StrategiesDashboardScreen", false, StrategiesDashboardArgs{team.id});
        game.Settle();
    }

    StrategiesDashboardScreen& Dashboard() const {
        return dynamic_cast<StrategiesDashboardScreen&>(*game.Screens().CurrentScreen());
    }

    // Gives one string per row, in list order, as side, name and rate parted by spaces, for
    // instance "Offense 77 0.0".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        auto& content = Dashboard().Content;
        for (int row = 0; row < content.Count(); ++row) {
            const auto& cell = content.At<StrategyDashboardCell>(row);
            rows.push_back(cell.StrategySide.Text() + " " + cell.StrategyName.Text() + " " +
                           cell.StrategySuccessRate.Text());
        }
        return rows;
    }

    // Initialised before the constructor body runs, which is why the body can already add both
    // teams.
    std::shared_ptr<FootballTeam> played = test::football::GeneratedTeam("Northgate", "Herons");
    std::shared_ptr<FootballTeam> idle = test::football::GeneratedTeam("Southport", "Otters");
};

TEST_F(StrategiesDashboard, ListsTheOffensePlaysThenTheDefensePlaysWithTheirSuccessRates) {
    const FootballStrategyLearner& learner = *played->StrategyLearner;
    const auto offense = learner.GetListOffenseNodes();
    const auto defense = learner.GetListDefenseNodes();
    // Asserted rather than expected, because front() below needs at least one offense play.
    ASSERT_FALSE(offense.empty());
    ASSERT_FALSE(defense.empty());

    Open(*played);
    game.Shot(std::filesystem::temp_directory_path() / "strategies_dashboard.png");

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), offense.size() + defense.size());
    const FootballGameStrategies& playbook = FootballDataContainer::Instance().getGameStrategies();
    const auto& first = offense.front();
    EXPECT_EQ(rows.front(), "Offense " + FindPlayById(playbook.listOffenseStrategies, first.StrategyId)->name + " " +
                                StringExtensions::ToText(first.GetSuccessRate(), "0.0"));
    // "Defense " with its space is 8 characters, so this checks the side of the last row alone.
    EXPECT_EQ(rows.back().substr(0, 8), "Defense ");
    EXPECT_TRUE(game.Shows("Northgate Herons"));
}

TEST_F(StrategiesDashboard, APlayMissingFromThePlaybookShowsItsIdAndComingBackRedrawsTheSameTeam) {
    // The key and the node's own id are both 77, so the row has an id to show but no name.
    played->StrategyLearner->mapOffenseStrategyIdAndNode.try_emplace(77, 77);
    Open(*played);
    EXPECT_THAT(Rows(), Contains("Offense 77 0.0"));

    const std::size_t shown = Rows().size();
    // Added while the screen is already drawn, so the extra row can appear only if coming back
    // reads the learner again.
    played->StrategyLearner->mapDefenseStrategyIdAndNode.try_emplace(78, 78);
    game.Screens().LoadScreen("StrategiesDashboardScreen", false, StrategiesDashboardArgs{idle->id});
    game.Settle();
    game.Back();
    EXPECT_EQ(Rows().size(), shown + 1);
    EXPECT_THAT(Rows(), Contains("Defense 78 0.0"));
}

TEST_F(StrategiesDashboard, ATeamThatHasLearnedNothingShowsTheEmptyList) {
    Open(*idle);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(game.Shows("No play has been called yet. Each game teaches the team which calls work."));
}

}  // namespace
}  // namespace torvek
