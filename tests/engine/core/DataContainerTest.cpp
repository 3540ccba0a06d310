/*
 * Drives the DataContainer singleton with an in-memory saver and checks what it keeps, drops and
 * reads back. A test opens careers with StartCareer, changes something through the container, then
 * uses SwitchTo to drop the loaded state, so that what it reads next has to come from the saver.
 * The bare records supply just enough of the abstract model types to be stored or passed in. The
 * last test replaces the engine factories and follows the order of their Init calls in a shared
 * string.
 */
#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GameDay.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsSeasonHistory.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "tests/engine/core/BareTeam.h"
#include "tests/support/silent/SilentBasketball.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentNeverending.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Wraps a silent engine so that its Init leaves one letter in a string shared by several engines.
// The order of the letters is then the order in which the container started them, and a missing
// letter means an engine was left alone.
template <class Silent>
struct Recording : Silent {
    Recording(std::string& log, char letter) : log(log), letter(letter) {}
    void Init() override { log += letter; }

    // Held by reference, so that engines made at different moments all write to the test's own
    // string.
    std::string& log;
    char letter;
};

// The smallest farm team that can be created, saved and loaded. The record passes on the fields of
// MinorTeam, which is how Wins and the id come back after a save.
struct BareFarm : MinorTeam {
    PlayerList Roster() const override { return {}; }
    void removeGivenPlayers(const PlayerList&) override {}
    bool handleMinorTeam(SportsTeam&, bool, IPostmanEngine&) override { return false; }
    SERIAL_RECORD() { MinorTeam::Fields(field); }
};
const serial::RecordType BareFarm::RECORD_TYPE = serial::RecordType::Of<BareFarm>("Tests.BareFarm");

struct BareDay : GameDay {
    void PrepareForSave() override {}
    SERIAL_RECORD() { GameDay::Fields(field); }
};
const serial::RecordType BareDay::RECORD_TYPE = serial::RecordType::Of<BareDay>("Tests.BareDay");

// Answers the abstract questions with nothing. Only the inherited plain fields, such as currentDay
// and isHardMode, matter to the summary test.
struct BareSeason : Season {
    TeamList Teams() const override { return {}; }
    const TeamStatsList& TeamsStats() const override { return records; }
    std::shared_ptr<SportsTeam> FreeAgentPool() const override { return {}; }
    int draftDay() const override { return 0; }
    int daysInSeason() const override { return 0; }
    int DraftRoundsNumber() const override { return 0; }
    void AddNewTeam(std::shared_ptr<SportsTeam>) override {}
    void generateGameDayForDay(int) override {}
    void saveGamedays() override {}
    bool isSeasonComplete() const override { return false; }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }

    // TeamsStats returns a reference, so the empty list has to live as long as the season.
    TeamStatsList records;
};

class DataContainerTest : public testing::Test {
protected:
    // The container is one instance shared by the tests, so each test gets an empty saver of its
    // own and finds no slot left by another.
    void SetUp() override { Store().DataSaver = std::make_shared<MemoryDataSaver>(); }

    static DataContainer& Store() { return DataContainer::Instance(); }

    // Restarts first, so that nothing loaded for the previous career is carried over. The profile
    // is saved after AddNewSave because it belongs to the slot that call makes current. Returns
    // the id of the new slot.
    static std::string StartCareer(const std::string& teamId) {
        Store().RestartGame();
        const std::string slot = Store().AddNewSave();
        const auto coach = std::make_shared<PlayerProfile>();
        coach->TeamId = teamId;
        Store().SavePlayer(coach);
        return slot;
    }

    // The restart forgets the loaded objects before the slot is chosen. Without it a getter could
    // answer from memory and a test would prove nothing about the save.
    static void SwitchTo(const std::string& slot) {
        Store().RestartGame();
        Store().SetGameSaveId(slot);
    }
};

TEST_F(DataContainerTest, ANewSlotIsListedCurrentAndLastUsed) {
    // With nothing saved the list is absent rather than empty, the last id is an empty string, and
    // asking for the team of a missing profile throws.
    EXPECT_FALSE(Store().GetListGameSaves());
    EXPECT_EQ(Store().GetLastGameSaveId(), "");
    EXPECT_FALSE(Store().IsPlayerPlayingFirstSeasonEver());
    EXPECT_THROW(Store().getPlayerTeamId(), std::runtime_error);

    const std::string slot = StartCareer("otters");
    EXPECT_THAT(Store().GetListGameSaves().value(), ElementsAre(Field(&GameSaveMetadata::GameId, slot)));
    EXPECT_EQ(Store().GetLastGameSaveId(), slot);
    EXPECT_EQ(Store().DataSaver->GetCurrentGameId(), slot);
    // True with exactly one career: it was false before the first slot and is false again once the
    // second exists.
    EXPECT_TRUE(Store().IsPlayerPlayingFirstSeasonEver());

    StartCareer("herons");
    EXPECT_FALSE(Store().IsPlayerPlayingFirstSeasonEver());
}

TEST_F(DataContainerTest, ContinueNeverPointsAtADeletedSlot) {
    const std::string first = StartCareer("otters");
    const std::string second = StartCareer("herons");
    const std::string last = StartCareer("anvils");

    // Deleting a slot other than the last used one leaves the last id alone.
    Store().DeleteGameSave(GameSaveMetadata(first)).Wait();
    EXPECT_EQ(Store().GetLastGameSaveId(), last);

    // Deleting the last used slot clears the id. It does not fall back to the second slot,
    // although that one is still listed.
    Store().DeleteGameSave(GameSaveMetadata(last)).Wait();
    EXPECT_EQ(Store().GetLastGameSaveId(), "");
    EXPECT_THAT(Store().GetListGameSaves().value(), ElementsAre(Field(&GameSaveMetadata::GameId, second)));
}

// A sync tool may remove the list, or a kill cut short the mending of a damaged one: the careers on disk stay listed,
// and a new one joins them rather than taking their place.
TEST_F(DataContainerTest, ACareerListThatIsGoneListsTheSlotsOnDisk) {
    const std::string first = StartCareer("otters");
    const std::string second = StartCareer("herons");
    // Only the list goes; the data of both slots stays in the saver.
    Store().GetDataSaver().Delete(DataContainer::PREFS_GAME_SAVES, false);

    using testing::UnorderedElementsAre;
    // The order is left open, since a list rebuilt from the slots found need not follow the order
    // in which they were created.
    const auto id = [](const std::string& slot) { return Field(&GameSaveMetadata::GameId, slot); };
    EXPECT_THAT(Store().GetListGameSaves().value(), UnorderedElementsAre(id(first), id(second)));
    const std::string third = StartCareer("anvils");
    EXPECT_THAT(Store().GetListGameSaves().value(), UnorderedElementsAre(id(first), id(second), id(third)));
}

// Fills one career with a watch list, a trade offer and a history, then opens another that must
// see none of them. The promo code and the global profile are the exceptions.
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
    // Promo codes are compared with their case, so the lower-case spelling counts as unused.
    EXPECT_FALSE(Store().HasUsedPromoCode("tipoff"));
    EXPECT_EQ(Store().GetGlobalPlayerProfile(), globalProfile);

    // Going back shows that the first career's data was kept apart, not wiped when the second one
    // started.
    SwitchTo(first);
    EXPECT_EQ(Store().getPlayerTeamId(), "otters");
    EXPECT_THAT(Store().GetWatchList(), ElementsAre("prospect"));
    EXPECT_THAT(Store().getListTradeOffers(), ElementsAre(Field(&TradeOffer::proposingTeamId, "herons")));
    EXPECT_EQ(Store().GetSeasonHistory<SportsSeasonHistory>().at(0)->ChampionId, "anvils");
}

TEST_F(DataContainerTest, OnlyTheNamedSlotsSummaryIsRefreshed) {
    BareSeason season;
    season.currentDay = 41;
    season.isHardMode = true;
    test::BareTeam team;
    team.city = "Oslo";
    team.name = "Otters";
    team.logo = "otter";
    // An unknown slot must not bring a list into being.
    Store().UpdateGameSaveMetadata("unknown", season, team);
    EXPECT_FALSE(Store().GetListGameSaves());

    StartCareer("herons");
    // The herons' slot is at index 0 and the otters' at 1. Only the id returned here is named, so
    // the first summary keeps its empty team name.
    Store().UpdateGameSaveMetadata(StartCareer("otters"), season, team);
    Store().UpdateGameSaveMetadata("unknown", season, team);
    const auto saves = Store().GetListGameSaves().value();
    EXPECT_EQ(saves.at(0).TeamName, "");
    const GameSaveMetadata& save = saves.at(1);
    // The name is put together from city and name: "Oslo" and "Otters" give "The Oslo Otters".
    EXPECT_EQ(std::tie(save.TeamLogo, save.TeamName, save.SeasonDay, save.IsHardMode, save.IsExtremeMode),
              std::tuple("otter", "The Oslo Otters", 41, true, false));
}

TEST_F(DataContainerTest, AFarmTeamLastsOnceItIsSaved) {
    const std::string slot = StartCareer("otters");
    // A farm team is created on demand but not saved by that, so after the switch another one with
    // a new id is made.
    const std::string unsavedId = Store().getMinorTeam<BareFarm>()->id;
    SwitchTo(slot);
    const auto farm = Store().getMinorTeam<BareFarm>();
    EXPECT_NE(farm->id, unsavedId);
    EXPECT_NE(farm->CoachName, "");

    farm->Wins = 3;
    // The save takes the farm as it is at the call. Wins goes from 3 to 4 before the wait, yet 3
    // is what is loaded below.
    const Task<> saving = Store().SaveMinorTeamAsync();
    farm->Wins = 4;
    saving.Wait();

    // With none loaded there is nothing to save, and nothing is lost.
    SwitchTo(slot);
    Store().saveMinorTeam();
    Store().SaveMinorTeamAsync().Wait();
    EXPECT_EQ(Store().getMinorTeam<BareFarm>()->Wins, 3);
}

TEST_F(DataContainerTest, AScheduleDayIsKeptUnderItsId) {
    const auto day = std::make_shared<BareDay>();
    Store().saveGameDay(day);
    // Looks in the saver itself, to pin the key: the prefix followed by the day's id.
    EXPECT_TRUE(Store().GetDataSaver().Load<BareDay>("PREFS_GAMEDAY" + day->id, true));
    EXPECT_THAT(Store().getGameDay<BareDay>(day->id), testing::Pointee(Field(&GameDay::id, day->id)));

    Store().deleteGameDay(day->id);
    EXPECT_FALSE(Store().getGameDay<BareDay>(day->id));
}

TEST_F(DataContainerTest, SavingAGlobalProfileThatWasNeverLoadedKeepsTheSavedOne) {
    IDataSaver& saver = Store().GetDataSaver();
    // Written straight to the saver, so the container has not been handed this profile.
    saver.Save(DataContainer::PREFS_PLAYER_GLOBAL, GlobalPlayerProfile(), false);

    Store().SaveGlobalPlayerProfile();
    EXPECT_TRUE(saver.Load<GlobalPlayerProfile>(DataContainer::PREFS_PLAYER_GLOBAL, false));
}

TEST_F(DataContainerTest, ARestartRenewsEveryEngineButTheNewspaper) {
    // Without a factory in the wiring there is no engine to return, and the getter throws.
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
    // The first Init starts all four, "ifas", and the second adds nothing. The restart runs its
    // steps in order, "12", and the Init after it starts new engines except the one with the
    // letter a, "ifs".
    EXPECT_EQ(log, "ifas12ifs");

    // The typed getter casts the same engine and makes no second one. A silent persona is not a
    // basketball one, so the cast below throws instead of giving a null.
    EXPECT_EQ(&Store().GetPostmanEngine<IBasketballPostmanEngine>(), &Store().GetPostmanEngine());
    EXPECT_THROW(Store().GetPersonaEngine<IBasketballPersonaEngine>(), std::bad_cast);
}

}  // namespace
}  // namespace torvek
