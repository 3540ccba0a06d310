#include <atomic>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "platform/AppSettings.h"
#include "platform/os/OsServices.h"
#include "server/StandInServer.h"
#include "tests/online/LoopbackHttp.h"
#include "tests/support/Fixtures.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek::test {
namespace {

// The saga, its shop and the battle pass, tapped through against the real stand-in server on loopback.
class SagaOnLoopback : public ScreenTest {
protected:
    SagaOnLoopback() {
        game.Autoplay("day 0");
        StandInServer::Options options;
        options.dataFolder = serverFolder.path;
        options.seed = 11;
        options.clock = [this] { return Clock::Milliseconds(now.load()); };
        server = std::make_unique<StandInServer>(std::move(options));
        // A device that has saved up some tokens already.
        game.Restart([] {
            DataContainer::Instance().DataSaver = std::make_shared<DataSaver>();
            DataContainer::Instance().DataSaver->Init();
            EconomicsEngine::GetInstance().AddCurrency("ST", 500);
            EconomicsEngine::GetInstance().SaveWallet();
        });
        OsServices::Instance().http = std::make_shared<LoopbackHttp>();
        AppSettings::Instance().serverAddress = server->Address();
        game.Tap("Continue");
        game.Tap("OnlineTab");
        game.Tap("Join");
    }

    static int Held(const std::string& item) { return EconomicsEngine::GetInstance().GetItemsCount(item); }

    TemporaryFolder serverFolder;
    std::atomic<std::int64_t> now{START_TIME.count()};
    std::unique_ptr<StandInServer> server;
};

TEST_F(SagaOnLoopback, ALevelIsPlayedAnItemBoughtAndUsedAndAPassStepClaimed) {
    ASSERT_EQ(game.Screen(), "MP/MpDashboardScreen");

    // The shop: 500 tokens buy a series reset.
    game.Tap("SagaShop");
    ASSERT_EQ(game.Screen(), "MP/MpSagaShopScreen");
    game.Tap("ShopItem0Buy");
    EXPECT_EQ(Held("reset"), 1);
    EXPECT_EQ(EconomicsEngine::GetInstance().GetCurrencyAmount("ST"), 350);
    EXPECT_EQ(game.TextOf("SagaTokens"), "350");
    game.Back();

    // The first map, its first level and a game, which the server pays saga energy for.
    game.Tap("SagaMaps");
    ASSERT_EQ(game.Screen(), "MP/MpSagaMapsScreen");
    EXPECT_EQ(game.TextOf("MapName"), "Harbor Circuit");
    game.Tap("JoinMap");
    ASSERT_EQ(game.Screen(), "MP/MpSagaScreen");
    game.Tap("Level0");
    EXPECT_EQ(game.TextOf("PreviewSeries"), "0-0");
    game.Tap("PlayLevel");
    game.Wait(500);
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    game.Back();
    game.Wait(300);
    const auto& saga = *DataContainer::Instance().GetGlobalPlayerProfile()->SagaProgression;
    EXPECT_EQ(saga.CurrentSeriesWins + saga.CurrentSeriesLoses, 1);
    EXPECT_EQ(game.TextOf("SagaMapEnergy"), "9 saga energy");

    // The reset puts the series back to 0-0 and is used up.
    game.Tap("Level0");
    game.Tap("UseReset");
    EXPECT_EQ(Held("reset"), 0);
    EXPECT_EQ(game.TextOf("PreviewSeries"), "0-0");
    EXPECT_EQ(saga.CurrentSeriesWins + saga.CurrentSeriesLoses, 0);
    game.Back();
    game.Back();
    game.Back();

    // The saga game gave pass experience: the first free step can be claimed.
    ASSERT_EQ(game.Screen(), "MP/MpDashboardScreen");
    game.Tap("BattlePass");
    ASSERT_EQ(game.Screen(), "MP/BattlePassScreen");
    game.Tap("Track1");
    game.Tap("FreeTrackStep0Claim");
    game.Wait(300);
    const auto& pass = *DataContainer::Instance().GetGlobalPlayerProfile()->BattlePassProgression;
    EXPECT_EQ(pass.LastClaimedFreeRewardLevel, 0);
    EXPECT_FALSE(game.CanTap("FreeTrackStep0Claim"));
    EXPECT_FALSE(game.CanTap("FreeTrackStep1Claim"));  // 5 experience is not above 50
}

}  // namespace
}  // namespace torvek::test
