#include <algorithm>

#include <gtest/gtest.h>

#include "online/battle_pass/BattlePass.h"
#include "platform/Resources.h"
#include "server/ServerSettings.h"

namespace torvek {
namespace {

// A coach who comes by once a day, spends the energy that is there and loses every game still finishes both tracks
// of the pass within the week that the server gives them.
TEST(BattlePassWeek, BothTracksCanBeFinishedByLosingOneSessionADay) {
    Resources::SetSport("basketball");
    const ServerSettings settings;
    const int dailyXp = (settings.rankedEnergy.maximum + settings.contestEnergy.maximum) * settings.passXpForALoss +
                        settings.sagaEnergy.maximum * settings.passXpForASagaGame;
    constexpr int DAYS = 7;
    for (const BattlePass* pass : {&BattlePass::Free(), &BattlePass::Premium()}) {
        const int lastThreshold = pass->ListSteps.back().XpNeeded;
        EXPECT_TRUE(pass->ListSteps.back().IsClaimable(false, pass->ListSteps.back().Id - 1, DAYS * dailyXp))
            << "needs more than " << lastThreshold << ", a week gives " << DAYS * dailyXp;
    }
}

}  // namespace
}  // namespace torvek
