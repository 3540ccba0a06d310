/*
 * Checks which analytics events go out before and after initialisation, and in what order. The
 * fixture is itself the back end that the sender reports to, and it also observes the log; both
 * write to one list, so the order between the two can be compared.
 */
#include <gmock/gmock.h>

#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/AnalyticsSender.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using testing::ElementsAre;

struct AnalyticsSenderTest : testing::Test, IGameEndReporter {
    void OnLevelComplete(const AnalyticsArgs& args) override {
        sent.push_back("Back end: " + std::get<std::string>(args.at("score")));
    }

    // Declared before the observer and the sender, so that it exists before they can write to it
    // and outlives them.
    std::vector<std::string> sent;
    Log::Observer localServices{[this](const Log::Entry& entry) { sent.emplace_back(entry.text); }};
    AnalyticsSender sender{this};
};

TEST_F(AnalyticsSenderTest, BeforeInitOnlyTheProgressOfGamesIsSent) {
    sender.SendEvent(AnalyticsConstants::EVENT_GAME_SKIP);
    sender.OnSagaPointsSpent(5, "shop");
    sender.OnCrash(std::runtime_error("oops"));
    sender.OnLevelStart(3);
    sender.OnLevelComplete(true, 3, {{"score", "99"}});

    // The skip, the spending and the crash are dropped before Init; the score reaches the back end
    // before the completion is logged.
    EXPECT_THAT(sent, ElementsAre("Standard event: level start 3", "Progression event: start 3", "Back end: 99",
                                  "Progression event: complete 3"));
}

TEST_F(AnalyticsSenderTest, ReportsALostGameAndTheFlowOfCurrencies) {
    sender.Init();
    // Discards whatever Init itself logged.
    sent.clear();
    sender.SendEvent("");
    sender.OnLevelComplete(false, 12, {{"score", "80"}});
    sender.OnStadiumMoneySpent(-2.5f);
    sender.OnTrainingPointsEarned(-50, "daily_bonus");
    sender.OnCrash(std::runtime_error("oops"));

    // The empty event leaves no trace. The direction comes from the method and not from the sign:
    // -2.5 spent is a sink of 2.5, and -50 earned a source of 50.
    EXPECT_THAT(sent, ElementsAre("Design event: EVENT_GAME_GAME_END", "Design event: EVENT_GAME_LOSS", "Back end: 80",
                                  "Progression event: fail 12", "Resource event: sink 2.5 Money Game/Money",
                                  "Resource event: source 50 Training Game/daily_bonus", "Error event: warning oops"));
}

}  // namespace
}  // namespace torvek
