/*
 * Plants one kind of damage at the path of a saved contract and follows it through a load, a
 * search for damaged keys and a new save. The load must return null and leave the file alone; the
 * save must then succeed and keep the damaged item beside it. A last test checks how the unknown
 * class is worded in the log.
 */
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/model/SportsContract.h"
#include "engine/core/persistence/DataSaver.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Damage {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(const fs::path& file)> plant;
};

// A file that is there and cannot be read is never taken for a key that was not saved.
struct DamagedSave : testing::TestWithParam<Damage> {
    // The id must match the Save_a folder in the path below, or the damage would lie where the
    // store does not look.
    DamagedSave() { store.SetCurrentGameId("a"); }

    const fs::path file = DataFolder::Get() / "KTZ20/Save_a/contract.binary";
    DataSaver store;
};

std::string WithClassRenamed(std::string bytes, std::string_view from, std::string_view to) {
    // Both names have 14 characters, so the data after the name keeps its place. A name that is
    // not found makes replace throw.
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

const Damage DAMAGES[] = {
    {"UnknownClass",
     [](const fs::path& file) {
         const std::string bytes = serial::ToBinary(SportsContract(3, 12.5, false, false, "team", 1));
         Files::WriteAtomically(file, WithClassRenamed(bytes, "SportsContract", "SportsContrac\x1b"));
     }},
    {"AnotherKeysFile",
     [](const fs::path& file) { Files::WriteAtomically(file, serial::ToBinary(std::vector<std::string>{"x"})); }},
    {"Folder", [](const fs::path& file) { fs::create_directories(file); }},
    {"Pipe",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         // Opening a pipe for reading normally blocks until a writer comes, so a load that simply
         // opened it would hang.
         ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
     }},
    {"AbsurdSize",
     [](const fs::path& file) {
         Files::WriteAtomically(file, serial::ToBinary(SportsContract(3, 12.5, false, false, "team", 1)));
         // The start is still a valid contract; zeros fill the rest up to 3 GiB.
         fs::resize_file(file, std::uintmax_t{3} << 30);  // sparse: it takes no room
     }},
};

INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(DAMAGES), [](const auto& test) { return test.param.name; });

TEST_P(DamagedSave, IsDamageUntilASaveTakesItsPlaceAndIsKeptAside) {
    GetParam().plant(file);

    EXPECT_EQ(store.Load<SportsContract>("contract", true), nullptr);
    EXPECT_THAT(store.FindDamagedKeys(true), ElementsAre("contract"));
    for (const std::string& error : test::TakeLoggedErrors()) {
        EXPECT_THAT(error, Not(HasSubstr("\x1b"))) << "a control byte reaches the log";
    }
    // Asks about the entry itself, so a folder or a pipe counts as well as a file.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "a load changes nothing";

    store.Save("contract", SportsContract(4, 1, false, false, "team", 1), true);
    EXPECT_EQ(store.Load<SportsContract>("contract", true)->duration, 4);
    EXPECT_THAT(store.FindDamagedKeys(true), IsEmpty());
    EXPECT_TRUE(fs::exists(fs::symlink_status(Files::WithEnding(file, ".unreadable"))));
}

TEST(DamagedSaveText, QuotesAClassNameWithItsControlBytesEscaped) {
    DataSaver store;
    store.SetCurrentGameId("a");
    // Relies on UnknownClass staying the first entry of the table.
    DAMAGES[0].plant(DataFolder::Get() / "KTZ20/Save_a/contract.binary");
    store.Load<SportsContract>("contract", true);
    EXPECT_THAT(test::TakeLoggedErrors(),
                ElementsAre(HasSubstr("unknown class, TorvekEngine20.Models.SportsContrac\\x1B")));
}

}  // namespace
}  // namespace torvek
