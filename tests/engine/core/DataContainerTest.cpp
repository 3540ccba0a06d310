#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsSeasonHistory.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "tests/support/silent/SilentBasketball.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentNeverending.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

template <class Silent>
struct Recording : Silent {
    Recording(std::string& log, char letter) : log(log), letter(letter) {}
    void Init() override { log += letter; }

    std::string& log;
    char letter;
};

class DataContainerTest : public testing::Test {
protected:
    void SetUp() override { Store().DataSaver = std::make_shared<MemoryDataSaver>(); }

    static DataContainer& Store() { return DataContainer::Instance(); }

    static std::string StartCareer(const std::string& teamId) {
        Store().RestartGame();
        const std::string slot = Store().AddNewSave();
        const auto coach = std::make_shared<PlayerProfile>();
        coach->TeamId = teamId;
        Store().SavePlayer(coach);
        return slot;
    }

    static void SwitchTo(const std::string& slot) {
        Store().RestartGame();
        Store().SetGameSaveId(slot);
    }
};

TEST_F(DataContainerTest, ANewSlotIsListedCurrentAndLastUsed) {
    EXPECT_FALSE(Store().GetListGameSaves());
    EXPECT_EQ(Store().GetLastGameSaveId(), "");
    EXPECT_FALSE(Store().IsPlayerPlayingFirstSeasonEver());
    EXPECT_THROW(Store().getPlayerTeamId(), std::runtime_error);

    const std::string slot = StartCareer("otters");
    EXPECT_THAT(Store().GetListGameSaves().value(), ElementsAre(Field(&GameSaveMetadata::GameId, slot)));
    EXPECT_EQ(Store().GetLastGameSaveId(), slot);
    EXPECT_EQ(Store().DataSaver->GetCurrentGameId(), slot);
    EXPECT_TRUE(Store().IsPlayerPlayingFirstSeasonEver());

    StartCareer("herons");
    EXPECT_FALSE(Store().IsPlayerPlayingFirstSeasonEver());
}

TEST_F(DataContainerTest, ContinueNeverPointsAtADeletedSlot) {
    const std::string first = StartCareer("otters");
    const std::string second = StartCareer("herons");
    const std::string last = StartCareer("anvils");

    Store().DeleteGameSave(GameSaveMetadata(first)).Wait();
    EXPECT_EQ(Store().GetLastGameSaveId(), last);

    Store().DeleteGameSave(GameSaveMetadata(last)).Wait();
    EXPECT_EQ(Store().GetLastGameSaveId(), "");
    EXPECT_THAT(Store().GetListGameSaves().value(), ElementsAre(Field(&GameSaveMetadata::GameId, second)));
}

TEST_F(DataContainerTest, CareersShareOnlyWhatIsGlobal) {
    const std::string first = StartCareer("otters");
    Store().GetWatchList().push_back("prospect");
    Store().SaveWatchList();
    Store().saveTradeOffers({TradeOffer("herons", "otters", {"a"}, {"b"}, false, true)});
    Store().SaveSeasonHistory<SportsSeasonHistory>({std::make_shared<SportsSeasonHistory>(1, "anvils", true)}).Wait();
    Store().UsePromoCode("TIPOFF").Wait();
    const auto globalProfile = Store().GetGlobalPlayerProfile();

    StartCareer("herons");
    EXPECT_THAT(Store().GetWatchList(), IsEmpty());
    EXPECT_THAT(Store().getListTradeOffers(), IsEmpty());
    EXPECT_THAT(Store().GetSeasonHistory<SportsSeasonHistory>(), IsEmpty());
    EXPECT_TRUE(Store().HasUsedPromoCode("TIPOFF"));
    EXPECT_FALSE(Store().HasUsedPromoCode("tipoff"));
    EXPECT_EQ(Store().GetGlobalPlayerProfile(), globalProfile);

    SwitchTo(first);
    EXPECT_EQ(Store().getPlayerTeamId(), "otters");
    EXPECT_THAT(Store().GetWatchList(), ElementsAre("prospect"));
    EXPECT_THAT(Store().getListTradeOffers(), ElementsAre(Field(&TradeOffer::proposingTeamId, "herons")));
    EXPECT_EQ(Store().GetSeasonHistory<SportsSeasonHistory>().at(0)->ChampionId, "anvils");
}

TEST_F(DataContainerTest, SavingAGlobalProfileThatWasNeverLoadedKeepsTheSavedOne) {
    IDataSaver& saver = Store().GetDataSaver();
    saver.Save(DataContainer::PREFS_PLAYER_GLOBAL, GlobalPlayerProfile(), false);

    Store().SaveGlobalPlayerProfile();
    EXPECT_TRUE(saver.Load<GlobalPlayerProfile>(DataContainer::PREFS_PLAYER_GLOBAL, false));
}

TEST_F(DataContainerTest, ARestartRenewsEveryEngineButTheNewspaper) {
    EXPECT_THROW(Store().GetPostmanEngine(), std::runtime_error);

    std::string log;
    Store().Wiring = {
        .makePostmanEngine = [&] { return std::make_shared<Recording<test::SilentBasketballPostman>>(log, 'i'); },
        .makePersonaEngine = [&] { return std::make_shared<Recording<test::SilentPersona>>(log, 'f'); },
        .makeKelvarEngine = [&] { return std::make_shared<Recording<test::SilentKelvar>>(log, 'a'); },
        .makeNeverendingEngine = [&] { return std::make_shared<Recording<test::SilentNeverending>>(log, 's'); },
        .restartSteps = {[&] { log += '1'; }, [&] { log += '2'; }},
    };
    Store().Init();
    Store().Init();
    Store().RestartGame();
    Store().Init();
    EXPECT_EQ(log, "ifas12ifs");

    EXPECT_EQ(&Store().GetPostmanEngine<IBasketballPostmanEngine>(), &Store().GetPostmanEngine());
    EXPECT_THROW(Store().GetPersonaEngine<IBasketballPersonaEngine>(), std::bad_cast);
}

}  // namespace
}  // namespace torvek
