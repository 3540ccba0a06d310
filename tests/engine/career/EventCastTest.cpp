// Who plays a part in a random event of a baseball or a football career. Neither sport ships events, so the catalogue
// is the test's own.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/career/SportWiring.h"
#include "engine/franchise/events/RandomEvents.h"
#include "engine/franchise/traits/WillEngine.h"
#include "tests/support/baseball/Teams.h"
#include "tests/support/football/Teams.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

constexpr int DAYS = 200;

// One scene about a player, on the day that always brings an event.
class EventCast : public testing::Test, public test::PlainCareer {
protected:
    EventCast() { season.currentDay = 5; }

    std::optional<RandomEvent> Pick(const SportsTeam& team) {
        return events.GetRandomEvent(*data.GetPlayer(), season, team, WillEngine::GetInstance());
    }

    RandomEvents events{.ListEvents = {{.Id = "scene", .RequiresAPlayer = true}}};
    // Refers to the one event in the list, so changing a flag here changes what Pick() chooses
    // from. It must be declared after events, and the list must not grow, or the reference would
    // dangle.
    RandomEvent& event = events.ListEvents.front();
};

TEST_F(EventCast, ABaseballSceneIsAboutTheLineupOrTheStaffAsItAsks) {
    ICareer::Plug(MakeBaseballWiring());
    const auto team = test::GeneratedBaseballTeam();
    // With no all-star on the team, the last check can ask for one and find nobody.
    for (const auto& player : team->Roster()) player->playerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    const PlayerList lineup = ToPlayerList(team->BattingLineup());
    ASSERT_LT(lineup.size(), team->listBatters.size());  // the bench is nobody's part
    // The lineup is looked at first, so a player who is in both lists counts as lineup.
    const auto HalfOf = [&](const std::string& id) -> std::string {
        const auto holds = [&](const auto& players) { return std::ranges::count(players, id, &SportsPlayer::id) > 0; };
        if (holds(lineup)) return "lineup";
        if (holds(team->listPitchers)) return "staff";
        return "bench or nobody";
    };

    const struct {
        bool requiresABatter;
        bool requiresAPitcher;
        std::set<std::string> halves;
    } CASES[] = {
        {true, false, {"lineup"}},
        {false, true, {"staff"}},
        {true, true, {"lineup"}},
        {false, false, {"lineup", "staff"}},
    };
    // Asking for both a batter and a pitcher gives the lineup, and asking for neither draws from
    // both halves.
    for (const auto& [requiresABatter, requiresAPitcher, halves] : CASES) {
        event.RequiresABatter = requiresABatter;
        event.RequiresAPitcher = requiresAPitcher;
        std::map<std::string, int> seen;
        // value() throws if a day brings no event, so each of the 200 draws must give one.
        for (int day = 0; day < DAYS; ++day) ++seen[HalfOf(Pick(*team).value().SelectedPlayerId)];
        std::set<std::string> seenHalves;
        for (const auto& [half, count] : seen) seenHalves.insert(half);
        EXPECT_EQ(seenHalves, halves) << requiresABatter << requiresAPitcher;
        if (halves.size() == 2) {
            // With 200 draws each half should come up about 100 times; 25 more or fewer is
            // accepted, so 75 to 125 passes.
            EXPECT_NEAR(seen["lineup"], DAYS / 2, DAYS / 8);  // a fair coin
        }
    }

    // Nobody fits, and the lineup's first batter stands in.
    event.RequiresAPitcher = false;
    // RequiresABatter is still false from the last case, so the all-star is the demand that nobody
    // meets.
    event.RequiresAnAllStar = true;
    EXPECT_EQ(Pick(*team).value().SelectedPlayerId, lineup.front()->id);
}

TEST_F(EventCast, AFootballSceneGoesOnWithoutAPlayer) {
    ICareer::Plug(MakeFootballWiring());
    const auto team = test::football::GeneratedTeam();
    // With and without the demand for an all-star the event must still be picked, with an empty
    // player id.
    for (const bool requiresAnAllStar : {false, true}) {
        event.RequiresAnAllStar = requiresAnAllStar;
        const std::optional<RandomEvent> picked = Pick(*team);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->SelectedPlayerId, "") << requiresAnAllStar;
    }
}

}  // namespace
}  // namespace torvek
