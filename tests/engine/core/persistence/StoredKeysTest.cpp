#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/model/SportsContract.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/StoredKeys.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr bool IN_SLOT = true;
constexpr bool GLOBAL = false;

struct StoredKeysOfAStore : testing::Test {
    StoredKeysOfAStore() {
        store.SetCurrentGameId("a");
        auto keys = std::make_shared<StoredKeys>();
        keys->Add<std::shared_ptr<SportsContract>>("contract", IN_SLOT)
            .Add<Texts>("names", IN_SLOT)
            .AddFamily<std::shared_ptr<SportsContract>>("day", IN_SLOT)
            .Add<std::string>("last", GLOBAL);
        store.SetStoredKeys(keys);
    }

    const SportsContract contract{3, 12.5, false, false, "team", 1};
    DataSaver store;
};

TEST_F(StoredKeysOfAStore, TakeAnotherKeysSoundFileInAnyPlaceForDamageAndTheirOwnForNone) {
    store.Save("contract", Texts{"x"}, IN_SLOT);
    store.Save("names", contract, IN_SLOT);
    store.Save("day1", contract, IN_SLOT);
    store.Save("day2", std::string("x"), IN_SLOT);
    store.Save("last", Texts{"x"}, GLOBAL);
    test::TakeLoggedErrors();

    EXPECT_THAT(store.FindDamagedKeys(IN_SLOT), ElementsAre("contract", "day2", "names"));
    EXPECT_THAT(store.FindDamagedKeys(GLOBAL), ElementsAre("last"));

    store.Save("contract", contract, IN_SLOT);
    store.Save("names", Texts{"x"}, IN_SLOT);
    store.Delete("day2", IN_SLOT);
    store.Save("last", std::string("a"), GLOBAL);
    EXPECT_THAT(store.FindDamagedKeys(IN_SLOT), IsEmpty());
    EXPECT_THAT(store.FindDamagedKeys(GLOBAL), IsEmpty());
}

// A key that a career saves and the table forgets, or a type that it does not name, would make the career damaged
// the next time that it opens: each is a fault, logged at the save.
TEST_F(StoredKeysOfAStore, LogASaveOfAnUnlistedSlotKeyOrOfAnotherTypeAndNothingElse) {
    store.Save("contract", contract, IN_SLOT);
    store.Save("day7", contract, IN_SLOT);
    store.Save("settings", Texts{"x"}, GLOBAL);  // the global folder holds more than the career knows
    store.SaveAsync("names", Texts{"x"}, IN_SLOT).Wait();
    EXPECT_THAT(test::TakeLoggedErrors(), IsEmpty());

    store.Save("forgotten", contract, IN_SLOT);
    store.SaveAsync("names", contract, IN_SLOT).Wait();
    store.Save("last", Texts{"x"}, GLOBAL);
    EXPECT_THAT(test::TakeLoggedErrors(),
                ElementsAre(HasSubstr("forgotten is saved in the slot"),
                            HasSubstr("names is saved as a TorvekEngine20.Models.SportsContract"),
                            HasSubstr("last is saved as a System.Collections.Generic.List`1")));
}

// A whole read is not made again for the same bytes; any other bytes are read again, by this store or another, however
// like the sound ones they look: written in place, at the same size.
TEST_F(StoredKeysOfAStore, JudgeAFileAfreshOnceItsBytesChangeInPlace) {
    store.Save("contract", contract, IN_SLOT);
    ASSERT_THAT(store.FindDamagedKeys(IN_SLOT), IsEmpty());
    const auto file = DataFolder::Get() / "KTZ20/Save_a/contract.binary";
    const std::string sound = Files::Read(file);
    std::string unknown = sound;
    unknown.replace(unknown.find("SportsContract"), 14, "SportsContrac\x1b");
    const auto writeInPlace = [&](const std::string& bytes) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write(bytes.data(), std::ssize(bytes));
    };

    writeInPlace(unknown);
    EXPECT_THAT(store.FindDamagedKeys(IN_SLOT), ElementsAre("contract"));
    const auto twin = store.Twin();
    twin->SetCurrentGameId("a");
    EXPECT_THAT(twin->FindDamagedKeys(IN_SLOT), ElementsAre("contract"));

    writeInPlace(sound);
    EXPECT_THAT(store.FindDamagedKeys(IN_SLOT), IsEmpty());
    writeInPlace(unknown);
    EXPECT_THAT(twin->FindDamagedKeys(IN_SLOT), ElementsAre("contract"));
    test::TakeLoggedErrors();
}

}  // namespace
}  // namespace torvek
