// What all careers share is judged by the files that the key table lists alone, each as what its key holds: a sound
// file is never called damaged, and a file that no key lists is left as it is.
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/persistence/DataSaver.h"
#include "online/DovrinService.h"
#include "online/OnlineKeys.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

const fs::path CORPUS = TORVEK_CORPUS_FOLDER;
constexpr char USER_CLASS[] = "TorvekEngine20.Models.DovrinUser";
constexpr char LATER_CLASS[] = "TorvekEngine20.Models.DovrinUsex";  // as long, so that the stream stays sound

// A copy of the kept career that has been online, whose shared folder holds the account's files.
class SharedFiles : public testing::Test {
protected:
    SharedFiles() {
        OnlineKeys::Register();  // as the game does
        Reset();
    }

    static void Reset() {
        fs::remove_all(DataFolder::Get());
        fs::copy(CORPUS / "basketball-online", DataFolder::Get(), fs::copy_options::recursive);
    }

    static fs::path FileOf(const std::string& key) { return DataFolder::Get() / "KTZ20" / "Save" / (key + ".binary"); }

    static std::string WithClassRenamed(std::string bytes) {
        bytes.replace(bytes.find(USER_CLASS), std::string_view(USER_CLASS).size(), LATER_CLASS);
        return bytes;
    }

    static void Open() { Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>()); }
};

// A later version's record, of a class that this build does not know, and bytes that are no save at all, under keys
// that this build never uses: the career opens, and the game's mending at its start leaves both where they are.
TEST_F(SharedFiles, AFileThatNoKeyListsIsNotJudged) {
    const std::string later = WithClassRenamed(Files::Read(FileOf(DovrinService::PREFS_LOGGED_USER)));
    Files::WriteAtomically(FileOf("PREFS_OF_A_LATER_VERSION"), later);
    Files::WriteAtomically(FileOf("NOTES"), "no save at all");

    EXPECT_NO_THROW(Open());
    DataContainer& data = DataContainer::Instance();
    EXPECT_THAT(data.FindDamagedGlobalSaves(), IsEmpty());
    data.MendGlobalSaves();
    EXPECT_EQ(Files::Read(FileOf("PREFS_OF_A_LATER_VERSION")), later);
    EXPECT_EQ(Files::Read(FileOf("NOTES")), "no save at all");
    EXPECT_TRUE(DovrinService::GetUserAccount());
}

// A listed file is read as what its key holds: one that cannot be is refused with its key named, nothing is changed,
// and the game's mending sets it aside, keeping its bytes beside the saves.
TEST_F(SharedFiles, AListedFileThatCannotBeReadAsWhatItsKeyHoldsIsDamage) {
    const struct {
        std::string key;
        std::string (*bytes)();
    } cases[] = {
        {DovrinService::PREFS_LOGGED_USER,
         [] { return WithClassRenamed(Files::Read(FileOf(DovrinService::PREFS_LOGGED_USER))); }},
        {GameSettings::PREFS_SETTINGS, [] { return Files::Read(FileOf(DovrinService::PREFS_TOURNAMENT)); }},
        {DovrinService::PREFS_FRIENDS, [] { return std::string("no save at all"); }},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.key);
        Reset();
        const std::string planted = damage.bytes();
        Files::WriteAtomically(FileOf(damage.key), planted);

        EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr(
                              "What all careers share is damaged (" + damage.key +
                              " cannot be read). Nothing was changed: the game sets the damaged files aside")));
        EXPECT_EQ(Files::Read(FileOf(damage.key)), planted);

        DataContainer::Instance().MendGlobalSaves();
        EXPECT_FALSE(fs::exists(FileOf(damage.key)));
        EXPECT_EQ(Files::Read(Files::WithEnding(FileOf(damage.key), ".unreadable")), planted);
        EXPECT_THAT(DataContainer::Instance().FindDamagedGlobalSaves(), IsEmpty());
        test::TakeLoggedErrors();
    }
}

// A file that this user may not read may be sound: it is not called damaged, nor said to be set aside.
TEST_F(SharedFiles, OneThatTheUserMayNotReadIsSaidToBeSo) {
    constexpr uid_t NOBODY = 65534;
    const bool isRoot = geteuid() == 0;  // root reads any file, so the test reads as another user
    const fs::path user = FileOf(DovrinService::PREFS_LOGGED_USER);
    if (isRoot) {
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Get())) {
            lchown(entry.path().c_str(), NOBODY, NOBODY);
        }
        lchown(DataFolder::Get().c_str(), NOBODY, NOBODY);
        lchown(user.c_str(), 0, 0);
    }
    fs::permissions(user, fs::perms::none);
    if (isRoot) {
        ASSERT_EQ(seteuid(NOBODY), 0);
    }

    EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr(
                          "What all careers share cannot be opened (LOGGED_USER may not be read by this user: check "
                          "who owns the data folder). Nothing was changed.")));

    if (isRoot) {
        ASSERT_EQ(seteuid(0), 0);
    }
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_write);
    test::TakeLoggedErrors();
}

}  // namespace
}  // namespace torvek
