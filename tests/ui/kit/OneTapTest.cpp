/*
 * Checks that two quick taps on a control that changes the career have the same effect as one. A
 * table describes each control by the way to reach it, an optional script to run after the taps
 * and a summary of the career as text. The fixture plays an entry in a new game for each way of
 * tapping, and the test compares the summaries. Both the table's scripts and its summaries go
 * through the small lookup functions at the top.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "tests/support/Fixtures.h"
#include "tests/support/drive/Driver.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

// Read from the container at each call: every run starts a new game, so a reference kept from an
// earlier one would not be the season in use.
BasketballSeason& Season() {
    return *BasketballDataContainer::Instance().GetSeason();
}

BasketballTeam& CoachTeam() {
    return *Season().getTeamById(DataContainer::Instance().getPlayerTeamId());
}

// The trade entry picks this team on screen as Team1 and then taps one of its players by name, so
// the index and that script have to agree.
BasketballTeam& Partner() {
    return *Season().ListTeams.at(2);
}

Stadium& Arena() {
    return *StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(CoachTeam().id);
}

// One control that changes the career: how to reach it, what to let happen after the taps, and what the career then is.
struct Control {
    // Names both the element to tap and the test itself, so it has to be unique in the table and
    // made of characters that GoogleTest accepts in a test name.
    std::string name;
    std::function<void(test::Driver&)> reach;
    // A driver script for effects that come with a delay, such as "wait 3600"; when empty, nothing
    // is run.
    std::string then;
    // Gives text, so that unlike values can be compared in one way and a failed comparison prints
    // both.
    std::function<std::string(test::Driver&)> state;
};

// Brings a screen up by name instead of by taps, and settles so that the script can go on to tap
// in it.
void Open(test::Driver& game, std::string screen, INavigationArgs args = {}) {
    game.Screens().LoadScreen(std::move(screen), true, std::move(args));
    game.Settle();
}

const std::vector<Control>& Controls() {
    // Built on the first call, which comes when the tests are registered. No career exists then,
    // so everything that needs one stays inside the lambdas until a test runs them.
    static const std::vector<Control> controls{
        {"AdvanceWeek", [](test::Driver& game) { game.Autoplay("offseason"); }, "",
         [](test::Driver&) { return std::to_string(Season().offseasonDay); }},
        {"MakeTrade",
         [](test::Driver& game) {
             game.Autoplay("day 3");
             CoachTeam().teamMoney = Partner().teamMoney = 999;
             // Both players are picked before the trade, because the scripts below find them by
             // name and the trade changes the rosters.
             const auto star = CoachTeam().getBestPlayer();
             const auto reserve = Partner().ListPlayers.back();
             Open(game, "Clubhouse/Trades");
             game.Run("tap PartnerTeam \n tap Team1 \n tap PartnerAddPlayer");
             game.Tap(reserve->name);
             game.Tap("OwnAddPlayer");
             game.Tap(star->name);
         },
         "wait 3600",
         [](test::Driver&) {
             // The name tells whether the star has left, and the size shows a player who moved
             // without his counterpart.
             return CoachTeam().getBestPlayer()->name + " / " + std::to_string(CoachTeam().ListPlayers.size());
         }},
        {"SendOffer",
         [](test::Driver& game) {
             game.Autoplay("day 3");
             CoachTeam().teamMoney = CoachTeam().currentPayroll() + 50;
             // The script's Player0 has to be the free agent at index 0: his price is lowered here
             // and his offers are counted below.
             Season().GetFreeAgentsTeam()->ListPlayers.at(0)->minAskedPriceForContract = 1;
             Open(game, "LineupScreen", LineupArgs{.IsFreeAgents = true});
             game.Run("tap Player0 \n tap Sign");
         },
         "",
         [](test::Driver&) {
             const auto& offers = Season().GetFreeAgentsTeam()->ListPlayers.at(0)->listOfferedContract;
             // Offers from other teams are left out, so a second offer from the coach shows as a
             // higher number.
             return std::to_string(
                 std::ranges::count_if(offers, [](const auto& offer) { return offer->teamId == CoachTeam().id; }));
         }},
        {"Offer0",
         [](test::Driver& game) {
             game.Autoplay("day 0");
             Arena().Money = 2'000;
             game.Run("tap ClubhouseTab \n tap Stadium \n tap AddShop");
         },
         "",
         [](test::Driver&) {
             // A shop bought twice would show in the money as well as in the number of shops.
             return std::to_string(Arena().Money) + " / " + std::to_string(Arena().ListShops.size());
         }},
        {"Redeem",
         [](test::Driver& game) {
             game.Autoplay("day 0");
             game.Run("tap MoreTab \n tap PromoCodes \n type PromoCode TIPOFF");
         },
         "", [](test::Driver&) { return std::to_string(CoachTeam().TrainingPoints); }},
        {"PlayButton", [](test::Driver& game) { game.Autoplay("day 3"); }, "",
         [](test::Driver& game) { return game.Screen() + " / " + std::to_string(Season().currentDay); }},
        {"SkipGame",
         [](test::Driver& game) {
             // The summary names the screen along with the day, so a second tap that lands on
             // whatever follows the skipped game is noticed too.
             game.Autoplay("day 3");
             game.Tap("PlayButton");
         },
         "", [](test::Driver& game) { return game.Screen() + " / " + std::to_string(Season().currentDay); }},
        {"ConfirmTraining",
         [](test::Driver& game) {
             game.Autoplay("day 3");
             // The points left over are what is compared, so a training charged twice shows as a
             // smaller number.
             CoachTeam().TrainingPoints = 1000;
             game.Run("tap Lineup \n tap Starter0 \n tap Train \n tap Train1");
         },
         "", [](test::Driver&) { return std::to_string(CoachTeam().TrainingPoints); }},
        {"BuildExtension",
         [](test::Driver& game) {
             game.Autoplay("offseason");
             Arena().Money = 2'000;
             game.Run("tap ClubhouseTab \n tap Stadium \n tap Report");
         },
         "", [](test::Driver&) { return std::to_string(Arena().Money) + " / " + std::to_string(Arena().Size); }},
        {"StartDraft",
         [](test::Driver& game) {
             game.Autoplay("draft");
             game.Tap("PlayButton");
         },
         "", [](test::Driver& game) { return game.Screen() + " / " + std::to_string(Season().hasDraftedPlayers); }},
        {"Challenge0",
         [](test::Driver& game) {
             game.Autoplay("day 3");
             game.Run("tap Lineup \n back \n tap Challenges");
         },
         "wait 2500", [](test::Driver&) { return std::to_string(CoachTeam().TrainingPoints); }},
        {"RestoreConfirm",
         [](test::Driver& game) {
             game.Autoplay("day 3");
             game.Run("tap MoreTab \n tap Settings \n tap RestoreBackup");
         },
         "wait 1200", [](test::Driver& game) { return game.Screen() + " / " + std::to_string(Season().currentDay); }},
        {"NextSeason", [](test::Driver& game) { game.Autoplay("end"); }, "",
         [](test::Driver&) { return Season().id + " / " + std::to_string(Season().offseasonDay); }},
    };
    return controls;
}

enum class Taps { One, Double, AFrameApart };

class OneTapControls : public testing::TestWithParam<Control> {
protected:
    std::string After(Taps taps) {
        // Each run has its own folder, so nothing saved by one run reaches the next. It is
        // declared before the driver and therefore outlives it.
        const test::TemporaryFolder folder;
        test::Driver game(folder.path);
        const Control& control = GetParam();
        control.reach(game);
        switch (taps) {
            case Taps::One: game.Tap(control.name); break;
            case Taps::Double: game.DoubleTap(control.name); break;
            case Taps::AFrameApart: game.TapsAFrameApart(control.name); break;
        }
        // Delayed effects have to arrive before the summary is taken, or a late second one would
        // be missed.
        if (!control.then.empty()) game.Run(control.then);
        return control.state(game);
    }
};

TEST_P(OneTapControls, TwoTapsCloseTogetherDoWhatOneDoes) {
    // The single tap supplies the expected value, so the entries need no fixed results, but the
    // way to a control must lead to the same career in all three runs.
    const std::string once = After(Taps::One);
    EXPECT_EQ(After(Taps::Double), once) << "a double tap";
    EXPECT_EQ(After(Taps::AFrameApart), once) << "two taps a frame apart";
}

INSTANTIATE_TEST_SUITE_P(EveryControl, OneTapControls, testing::ValuesIn(Controls()),
                         [](const auto& control) { return control.param.name; });

}  // namespace
}  // namespace torvek
