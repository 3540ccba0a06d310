/*
 * Puts two implementations of one storage interface, on files and in memory, through the same
 * tests, with the implementation's name as the test parameter. A test starts with a new,
 * initialised store that points at slot "a". The flag that ends a save, load or delete chooses
 * between the current slot (true) and a place that the slots share (false). Saves that nobody
 * waits for are mixed with plain loads, which must still see what was saved before them.
 */
#include <gmock/gmock.h>

#include "engine/core/model/SportsContract.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "platform/Printable.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using Texts = std::vector<std::string>;

// What holds for both stores, so that a test on the one in memory says something about the game.
struct AnyDataSaver : testing::TestWithParam<std::string> {
    static std::unique_ptr<IDataSaver> Make() {
        if (GetParam() == "OnFiles") return std::make_unique<DataSaver>();
        return std::make_unique<MemoryDataSaver>();
    }

    void SetUp() override {
        store->Init();
        store->SetCurrentGameId("a");
    }

    // Made while the fixture is being constructed, which works because GoogleTest sets the
    // parameter before that.
    const std::unique_ptr<IDataSaver> store = Make();
};

// The prefix is left empty and the lambda returns the parameter itself, so a test's name ends in
// OnFiles or InMemory.
INSTANTIATE_TEST_SUITE_P(, AnyDataSaver, testing::Values("OnFiles", "InMemory"),
                         [](const auto& test) { return test.param; });

TEST_P(AnyDataSaver, LoadsWhatWasSavedAndNothingOtherwise) {
    const auto contract = std::make_shared<SportsContract>(3, 12.5, false, false, "team", 1);
    store->Save("shared", contract, true);
    store->Save("byValue", *contract, true);
    store->Save("list", Texts{"x", "y"}, true);
    store->Save("empty", Texts{}, true);
    store->Save("text", "slot", true);
    store->Save("zero", 0, true);
    // The store must have taken the contract's content at the save: a store that kept the pointer
    // would load 1 below, not 12.5.
    contract->money = 1;

    EXPECT_EQ(store->Load<SportsContract>("shared", true)->money, 12.5);
    EXPECT_EQ(store->Load<SportsContract>("byValue", true)->teamId, "team");
    EXPECT_EQ(store->Load<Texts>("list", true), (Texts{"x", "y"}));
    EXPECT_EQ(store->Load<Texts>("empty", true), Texts{});
    EXPECT_EQ(store->Load<std::string>("text", true), "slot");
    // A stored zero comes back as a filled optional, unlike the key on the next line that was not
    // saved.
    EXPECT_EQ(store->Load<int>("zero", true), 0);
    EXPECT_EQ(store->Load<int>("never", true), std::nullopt);
    // Asking for another type than the stored one gives null instead of throwing.
    EXPECT_EQ(store->Load<SportsContract>("list", true), nullptr);
    test::TakeLoggedErrors();

    // Saving a null pointer replaces the contract saved before, and deleting an absent key is no
    // error.
    store->Save("shared", std::shared_ptr<SportsContract>(), true);
    store->Delete("never", false);
    EXPECT_EQ(store->Load<SportsContract>("shared", true), nullptr);
}

TEST_P(AnyDataSaver, SlotsAreApartAndOutlastDeleteAll) {
    store->Save("key", 1, true);
    store->Save("key", 2, false);
    store->SetCurrentGameId("b");
    EXPECT_FALSE(store->Load<int>("key", true));
    EXPECT_EQ(store->Load<int>("key", false), 2);

    // Called from slot "b", this clears the shared value 2 but leaves the 1 that slot "a" holds
    // under the same key.
    store->DeleteAll();
    store->SetCurrentGameId("a");
    EXPECT_FALSE(store->Load<int>("key", false));
    EXPECT_EQ(store->Load<int>("key", true), 1);
}

TEST_P(AnyDataSaver, UnawaitedSavesTakeTheirBytesAndSlotAtOnceAndKeepTheirOrder) {
    Texts days;
    // The list grows by one text a round and is deleted just before it is saved again. If the
    // order were lost, a delete or a shorter list could land last and the final load would not
    // give 20 texts.
    for (int day = 0; day < 20; ++day) {
        days.push_back("day");
        store->DeleteAsync("days", true);
        store->SaveAsync("days", days, true);
        store->SaveAsync("game", day, true);
    }
    store->DeleteAsync("game", true);
    // Changing the list and the slot while writes may still be pending shows that a save fixes
    // both its bytes and its slot when it is called.
    days.clear();
    store->SetCurrentGameId("b");
    EXPECT_FALSE(store->Load<Texts>("days", true));

    store->SetCurrentGameId("a");
    EXPECT_EQ(store->Load<Texts>("days", true), Texts(20, "day"));
    EXPECT_FALSE(store->Load<int>("game", true));
}

TEST_P(AnyDataSaver, WorkersMayUseItAllAtOnce) {
    std::vector<Task<int>> counters;
    for (const std::string key : {"a", "b", "c", "d"}) {
        // The key is captured by copy, as the loop's own string may be gone when the worker runs.
        // Each worker counts on its own key, and a round reads what the unawaited save before it
        // wrote; one stale read would end the count below 10.
        counters.push_back(RunOnWorker([this, key] {
            for (int i = 0; i < 10; ++i) store->SaveAsync(key, store->Load<int>(key, true).value_or(0) + 1, true);
            return store->Load<int>(key, true).value();
        }));
    }
    for (const Task<int>& counter : counters) EXPECT_EQ(counter.Wait(), 10);
}

TEST_P(AnyDataSaver, ARestoreBringsBackExactlyTheLastBackupOnce) {
    store->Save("draft", 1, true);
    store->CopySaveFolder();
    store->DeleteAsync("draft", true);
    store->SaveAsync("season", 2, true);
    // This second backup replaces the first, so "draft", deleted in between, must not come back,
    // while "season" returns as 2.
    store->CopySaveFolder();
    store->SaveAsync("season", 3, true);
    store->SaveAsync("game", 3, true);

    store->RestoreSaveFolder();
    // The restore used up the backup, so a second one throws, and it must leave the restored
    // values as they are.
    EXPECT_THROW(store->RestoreSaveFolder(), std::runtime_error);
    test::TakeLoggedErrors();

    EXPECT_EQ(store->Load<int>("season", true), 2);
    EXPECT_FALSE(store->Load<int>("draft", true));
    EXPECT_FALSE(store->Load<int>("game", true));
}

TEST_P(AnyDataSaver, RefusesNamesThatWouldLeaveTheirFolder) {
    // The length of 3 keeps the zero byte and what follows it; built from the bare literal, the
    // string would end at "a".
    for (const std::string& name : Texts{"a/b", "a\\b", "..", "a..b", std::string("a\0b", 3)}) {
        EXPECT_THROW(store->Save(name, 1, true), std::invalid_argument);
        EXPECT_THROW(store->SaveAsync(name, 1, true).Wait(), std::invalid_argument);
        EXPECT_THROW(store->Load<int>(name, false), std::invalid_argument);
        EXPECT_THROW(store->Delete(name, false), std::invalid_argument);
        EXPECT_THROW(store->SetCurrentGameId(name), std::invalid_argument);
    }
    // A refused name leaves the current slot as it was.
    EXPECT_EQ(store->GetCurrentGameId(), "a");
}

// An edited list of careers may name a backup, which a career played there would replace, or hold bytes that would
// reach the terminal in every path of the slot.
TEST_P(AnyDataSaver, OpensOnlyWhatCanBeACareer) {
    store->Save("season", 1, true);
    store->CopySaveFolder();
    for (const char* name : {"a_bck", "a_bck_new", "a_old", "a\x1b[31m", "a\n"}) {
        EXPECT_THROW(store->SetCurrentGameId(name), std::invalid_argument) << Printable(name);
        // As the name was refused, this still writes to slot "a". Had "a_bck" been opened, the 2
        // could have landed in the backup and the restore below would not bring back 1.
        store->Save("season", 2, true);
    }
    store->RestoreSaveFolder();
    EXPECT_EQ(store->Load<int>("season", true), 1);
}

}  // namespace
}  // namespace torvek
