/*
 * Plays the draft through the running game, from opening the board to the last pick. The tests
 * bring the career to a day with the autopilot, tap through short scripts, then check the screen
 * against the season and the stored draft class. The other teams' picks come in only while a test
 * waits. A restart inside a test shows that a result was stored, not just held in memory.
 */
#include <QQuickItem>
#include <functional>
#include <vector>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/roster/draft/DraftScreen.h"

namespace torvek {
namespace {

using testing::HasSubstr;

class Draft : public test::ScreenTest {
protected:
    // A pick takes 350 ms and a round has 30, so this spans both rounds: 60 * 350 = 21000 ms. The
    // draft halts at the coach's pick, so the wait can't run past it.
    static constexpr int A_WHOLE_DRAFT_MS = 60 * 350;

    static BasketballSeason& Season() { return *BasketballDataContainer::Instance().GetSeason(); }
    static auto StoredClass() { return DataContainer::Instance().GetDraftClass<BasketballDraftClass>(); }

    DraftScreen& Board() { return dynamic_cast<DraftScreen&>(*game.Screens().CurrentScreen()); }

    void OpenBoard() {
        dynamic_cast<AbstractPlayerScreen&>(*game.Screens().CurrentScreen()).OpenDraftScreen();
        game.Settle();
    }

    void StartDraft() {
        game.Autoplay("draft");
        game.Run("tap PlayButton \n doubletap StartDraft");
    }

    // The left edges of the top prospect's grade chips, as drawn.
    std::vector<double> GradeEdges() {
        std::vector<double> edges;
        // A std::function, as the lambda calls itself for the children. The edges stay in tree
        // order, unsorted, so a misplaced chip shows as a gap that is too small or negative.
        const std::function<void(QQuickItem&)> walk = [&](QQuickItem& item) {
            if (item.objectName().startsWith("Prospect0Grade")) edges.push_back(item.mapToScene({0, 0}).x());
            for (QQuickItem* child : item.childItems()) walk(*child);
        };
        walk(*game.Screens().CurrentTemplate());
        return edges;
    }

    // Opens the sheet of the prospect at the top of the board, and returns his name.
    std::string OpenFirstProspect() {
        game.Tap("Prospect0");
        const std::string title = Board().DraftDetailsPlayerCell.PlayerName.Text();
        // Keeps what stands before the first " - "; without one, find gives npos and the whole
        // title is returned.
        return title.substr(0, title.find(" - "));
    }
};

// Before day 20 and once the draft is held, the colleges are shown in its place, with a word on why.
TEST_F(Draft, TheBoardIsOpenFromDayTwentyUntilTheDraftIsHeld) {
    game.Autoplay("day 19");
    OpenBoard();
    EXPECT_EQ(game.Screen(), "Clubhouse/UniversitiesListScreen");
    game.Run("expect The draft board opens on day 20 \n back");

    game.Autoplay("day 20");
    OpenBoard();
    EXPECT_EQ(game.Screen(), "Clubhouse/DraftScreen");
    game.Back();

    // Only the flag changes: it is still day 20, so the date can't be what closes the board.
    Season().setHasDraftedPlayers(true);
    OpenBoard();
    EXPECT_EQ(game.Screen(), "Clubhouse/UniversitiesListScreen");
    game.Expect("This year's draft is over");
}

TEST_F(Draft, TheBoardKeepsFavoritesAndListsThemFirstOnTheNextVisit) {
    game.Autoplay("day 25");
    OpenBoard();
    const std::string third = game.TextOf("Prospect2");
    // A tap on the row marks a favorite just as its star does. The long wait clears the second
    // announcement, so the next check could only see one raised by the third.
    game.Run("tap Prospect2 \n expect scouts are on their way \n tap Prospect4Star \n wait 8000 \n tap Prospect5");
    EXPECT_FALSE(game.Shows("scouts are on their way"));  // only the first two are announced
    EXPECT_EQ(game.TextOf("Prospect2"), third);
    // Takes the mark off again, which leaves two of the three favorites to be stored.
    game.Tap("Prospect5Star");

    game.Run("restart \n tap Continue");
    OpenBoard();
    EXPECT_EQ(StoredClass()->GetFavoritesCount(), 2);
    EXPECT_EQ(game.TextOf("Prospect0"), third);
}

TEST_F(Draft, AFilterCanBeTurnedOffWithAllFiveOn) {
    game.Autoplay("day 25");
    OpenBoard();
    game.Tap("Filter");
    // The first five taps turn every position on; the sixth turns 0 off and leaves 1 to 4.
    for (const int position : {0, 1, 2, 3, 4, 0}) game.Tap("Position" + std::to_string(position));
    game.Tap("CloseFilters");
    EXPECT_THAT(game.TextOf("Prospect0"), HasSubstr("Shooting Guard"));
}

TEST_F(Draft, AWholeDraftSignsTheTwoPicksOfTheCoach) {
    StartDraft();
    const auto rosterBefore = Season().getTeamById(DataContainer::Instance().getPlayerTeamId())->ListPlayers.size();
    game.Wait(A_WHOLE_DRAFT_MS);
    game.Run("expect 1st round \n expect Your pick \n tap Filter \n tap Center \n tap CloseFilters");
    const std::string first = OpenFirstProspect();
    game.DoubleTap("DraftPlayer");

    game.Wait(A_WHOLE_DRAFT_MS);
    game.Run("back \n expect 2nd round \n expect Your pick");
    EXPECT_TRUE(Board().DraftFilterSheet.ListSelectedChips.none());
    // The board was refilled out of view between the rounds: its grades still stand side by side.
    const auto edges = GradeEdges();
    // Stops the test here if chips are missing: with none found, the loop below would compare
    // nothing and pass.
    ASSERT_EQ(edges.size(), 4U);
    for (std::size_t grade = 1; grade < edges.size(); ++grade) EXPECT_GT(edges[grade], edges[grade - 1] + 30);
    const std::string second = OpenFirstProspect();
    game.Tap("DraftPlayer");
    // Leaves the loop as soon as the draft closes, so that its closing message is looked for at
    // once.
    for (int pick = 0; pick < 30 && game.Screen() != "NextGameScreen"; ++pick) game.Wait(350);
    game.Run("expect The draft is over \n restart \n tap Continue");

    const auto& roster = Season().getTeamById(DataContainer::Instance().getPlayerTeamId())->ListPlayers;
    std::vector<std::string> names;
    for (const auto& player : roster) names.push_back(player->name);
    EXPECT_THAT(names, testing::IsSupersetOf({first, second}));
    // Exactly two more: the double tap on the first pick must not sign a second player.
    EXPECT_EQ(roster.size(), rosterBefore + 2);
    EXPECT_FALSE(Season().isDraftOpen());
    EXPECT_EQ(StoredClass(), nullptr);
}

TEST_F(Draft, AFilterThatShowsNobodyDoesNotForfeitThePick) {
    game.Autoplay("draft");
    game.Run("tap PlayButton \n back");
    const auto guardsOnly = StoredClass();
    // With everyone at position 0, the filter on chip 4 matches nobody when the coach's turn
    // comes.
    for (const auto& prospect : guardsOnly->ListPlayers) prospect->Position = 0;
    DataContainer::Instance().SaveDraftClass(guardsOnly);

    game.Tap("PlayButton");
    Board().DraftFilterSheet.ToggleFilterChip(4);
    game.Tap("StartDraft");
    game.Wait(A_WHOLE_DRAFT_MS);
    game.Run("expect 1st round \n expect Your pick \n expect Nobody is left \n tap Filter \n tap ClearFilters \n back");
    EXPECT_TRUE(game.CanTap("Prospect0"));
}

TEST_F(Draft, LeavingInTheFirstRoundStopsAndDropsThePicks) {
    StartDraft();
    // Two picks are made in 700 ms, so the third is up. The long wait after leaving would finish
    // the draft if its timer outlived the screen.
    game.Run("wait 700 \n expect Pick 3 of 30 \n back");
    game.Wait(A_WHOLE_DRAFT_MS);
    EXPECT_TRUE(Season().isDraftOpen());
    game.Run("tap PlayButton \n tap StartDraft \n expect Pick 1 of 30");
}

}  // namespace
}  // namespace torvek
