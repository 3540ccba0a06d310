#include <csignal>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/StoredKeys.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAre;

struct DataSaverTest : testing::Test {
    DataSaverTest() { store.SetCurrentGameId("a"); }

    static std::vector<std::string> NamesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    static ino_t InodeOf(const fs::path& file) {
        struct stat status {};
        EXPECT_EQ(lstat(file.c_str(), &status), 0) << file;
        return status.st_ino;
    }

    int NumberIn(const char* path) const { return serial::FromBinary<int>(Files::Read(base / path)); }
    void Plant(const char* path, int number) const { Files::WriteAtomically(base / path, serial::ToBinary(number)); }

    const fs::path base = DataFolder::Get() / "KTZ20";
    DataSaver store;
};

TEST_F(DataSaverTest, KeepsOneFileAKeyAndThePreviousGoals) {
    EXPECT_THROW(store.DeleteAll(), fs::filesystem_error);
    DataSaver().Save("PREFS_XP", 7, true);
    store.Save("PREFS_SETTINGS", 8, false);
    for (const int version : {1, 2, 3}) {
        store.Save("PREFS_XP", version, true);
        store.Save("PREFS_PLAYER_GOALS", version, true);
    }

    EXPECT_EQ(NumberIn("Save_/PREFS_XP.binary"), 7);
    EXPECT_EQ(NumberIn("Save/PREFS_SETTINGS.binary"), 8);
    EXPECT_EQ(NumberIn("Save_a/PREFS_PLAYER_GOALS.binary"), 3);
    EXPECT_EQ(NumberIn("Save_a/PREFS_PLAYER_GOALS.binary.tmp.qvlbk"), 2);
    EXPECT_THAT(NamesIn(base / "Save_a"), SizeIs(3));
}

// What the file holds already is not written again, unless something else has changed the file since.
TEST_F(DataSaverTest, ASaveOfTheBytesThatTheFileHoldsIsSkippedUnlessTheFileHasChanged) {
    const fs::path file = base / "Save_a/key.binary";
    const auto identity = [&] { return InodeOf(file); };

    store.Save("key", 1, true);
    const auto written = identity();
    store.Save("key", 1, true);
    EXPECT_EQ(identity(), written) << "the same bytes again";
    store.Save("key", 2, true);
    EXPECT_NE(identity(), written);
    EXPECT_EQ(NumberIn("Save_a/key.binary"), 2);

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"another writer", [&] { Plant("Save_a/key.binary", 3); }},
        {"a write in place", [&] { fs::resize_file(file, 1); }},
        {"a deletion", [&] { fs::remove(file); }},
        {"a deletion by the store", [&] { store.Delete("key", true); }},
        {"a restored backup",
         [&] {
             Plant("Save_a_bck/key.binary", 3);
             store.RestoreSaveFolder();
         }},
    };
    for (const auto& [change, make] : changes) {
        store.Save("key", 2, true);
        make();
        store.Save("key", 2, true);
        EXPECT_EQ(NumberIn("Save_a/key.binary"), 2) << "after " << change;
    }
    EXPECT_THAT(test::TakeLoggedErrors(), SizeIs(0));
}

// As when the game starts again: the file is there from before, and only a write can make it what a write makes.
TEST_F(DataSaverTest, ASaveOfTheBytesThatAnEarlierRunLeftIsNotWrittenAgainUnlessOthersMayReadTheFile) {
    const fs::path file = base / "Save_a/key.binary";
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"the same bytes", [] {}},
        {"other bytes", [&] { Plant("Save_a/key.binary", 3); }},
        {"the same bytes, readable by others",
         [&] { fs::permissions(file, fs::perms::others_read, fs::perm_options::add); }},
    };
    for (const auto& [what, change] : cases) {
        Plant("Save_a/key.binary", 2);
        change();
        const ino_t before = InodeOf(file);
        store.Save("key", 2, true);
        EXPECT_EQ(InodeOf(file) == before, what == "the same bytes") << what;
        EXPECT_EQ(NumberIn("Save_a/key.binary"), 2) << what;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << what;
    }
}

// Every write of the process fails while it stands, as on a full disk; it needs no unprivileged user.
class WritesRefused {
public:
    WritesRefused() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        rlimit none = usual;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~WritesRefused() { Lift(); }
    void Lift() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

TEST_F(DataSaverTest, AFailedSaveKeepsTheOldContentAndIsRetriedOnlyWhenAsynchronous) {
    store.Save("key", 1, true);
    WritesRefused obstacle;

    EXPECT_THROW(store.Save("key", 2, true), fs::filesystem_error);
    EXPECT_THAT(test::TakeLoggedErrors(), SizeIs(0));
    EXPECT_THROW(store.SaveAsync("key", 3, true).Wait(), fs::filesystem_error);
    EXPECT_THAT(test::TakeLoggedErrors(), SizeIs(1));
    EXPECT_EQ(store.Load<int>("key", true), 1);

    const Log::Observer clearsObstacle([&](const Log::Entry&) { obstacle.Lift(); });
    store.SaveAsync("key", 4, true).Wait();
    EXPECT_THAT(test::TakeLoggedErrors(), SizeIs(1));
    EXPECT_EQ(store.Load<int>("key", true), 4);
    EXPECT_THAT(NamesIn(base / "Save_a"), UnorderedElementsAre("key.binary")) << "a failed write leaves nothing";
}

TEST_F(DataSaverTest, SavesTakenTogetherAreAllWrittenOrNoneIs) {
    using Numbers = std::vector<std::pair<std::string, int>>;
    store.SaveEach(Numbers{{"a", 1}, {"b", 1}, {"c", 1}}, true);
    const Numbers next{{"a", 2}, {"b", 2}, {"d", 2}, {"e", 2}, {"f", 2}, {"g", 2}, {"h", 2}, {"i", 2}, {"j", 2}};
    {
        const WritesRefused obstacle;
        EXPECT_THROW(store.SaveEach(next, true), fs::filesystem_error);
    }
    EXPECT_THAT(NamesIn(base / "Save_a"), UnorderedElementsAre("a.binary", "b.binary", "c.binary"));
    EXPECT_EQ(store.Load<int>("a", true), 1);

    store.SaveEach(next, true);
    EXPECT_THAT(NamesIn(base / "Save_a"), SizeIs(10));
    for (const auto& [key, number] : next) EXPECT_EQ(store.Load<int>(key, true), 2) << key;
    EXPECT_EQ(store.Load<int>("c", true), 1);
}

TEST_F(DataSaverTest, WhatItMakesIsItsOwnersOnlyAndWritersKilledInOtherRunsLeaveNothing) {
    const std::vector<std::string> leftovers = {"Save_a/PREFS_SEASON.binary.tmp",
                                                "Save_a/kelvar_1.binary.4194305-40.tmp"};
    for (const std::string& name : leftovers) Files::WriteAtomically(base / name, "cut short");

    EXPECT_THAT(store.FindDamagedKeys(true), testing::IsEmpty());
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(base / name)) << name;

    store.Save("BACKEND_PROFILE_PREFS", 1, false);
    store.Save("PREFS_SEASON", 2, true);
    store.CopySaveFolder();
    for (const char* folder : {"", "Save", "Save_a", "Save_a_bck"}) {
        EXPECT_EQ(fs::status(base / folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    }
    for (const char* file :
         {"Save/BACKEND_PROFILE_PREFS.binary", "Save_a/PREFS_SEASON.binary", "Save_a_bck/PREFS_SEASON.binary"}) {
        EXPECT_EQ(fs::status(base / file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
}

TEST_F(DataSaverTest, AnUnreadableFileLoadsAsNothingAndIsKeptAsideBeforeItIsLost) {
    const fs::path file = base / "Save_a/key.binary";
    Files::WriteAtomically(file, "first damage");
    EXPECT_FALSE(store.Load<int>("key", true));
    EXPECT_EQ(Files::Read(file), "first damage");
    store.SaveAsync("key", 1, true);
    store.Save("key", 2, true);

    Files::WriteAtomically(file, "second damage");
    EXPECT_FALSE(store.Load<int>("key", true));
    store.Delete("key", true);

    EXPECT_THAT(test::TakeLoggedErrors(), SizeIs(2));
    EXPECT_THAT(NamesIn(base / "Save_a"), SizeIs(2));
    EXPECT_EQ(Files::Read(base / "Save_a/key.binary.unreadable"), "first damage");
    EXPECT_EQ(Files::Read(base / "Save_a/key.binary.unreadable2"), "second damage");
}

TEST_F(DataSaverTest, SavesOfAllStoresShareOneOrderAndOutlastAReset) {
    for (int number = 1; number <= 20; ++number) DataSaver().SaveAsync("key", number, false);
    EXPECT_EQ(store.Load<int>("key", false), 20);

    for (int number = 21; number <= 40; ++number) DataSaver().SaveAsync("key", number, false);
    ResetProcess();
    EXPECT_EQ(NumberIn("Save/key.binary"), 40);
}

TEST_F(DataSaverTest, ARestoreKilledBetweenItsRenamesIsUndoneEvenIfASaveComesFirst) {
    Plant("Save_a_old/season.binary", 2);
    Plant("Save_a_bck/season.binary", 1);

    store.Save("other", 0, true);
    EXPECT_EQ(store.Load<int>("season", true), 2);
    store.RestoreSaveFolder();
    EXPECT_EQ(store.Load<int>("season", true), 1);
    EXPECT_THAT(NamesIn(base), UnorderedElementsAre("Save_a"));
}

TEST_F(DataSaverTest, ARestoreKilledAfterItsRenamesStands) {
    Plant("Save_a_old/season.binary", 2);
    Plant("Save_a/season.binary", 1);

    EXPECT_EQ(store.Load<int>("season", true), 1);
    EXPECT_THAT(NamesIn(base), UnorderedElementsAre("Save_a"));
}

TEST_F(DataSaverTest, AKilledBackupLeavesThePreviousOneAndDoesNotSpoilTheNext) {
    Plant("Save_a/season.binary", 2);
    Plant("Save_a_bck_old/season.binary", 1);
    Plant("Save_a_bck_new/draft.binary", 2);

    store.RestoreSaveFolder();
    EXPECT_EQ(store.Load<int>("season", true), 1);

    store.CopySaveFolder();
    EXPECT_THAT(NamesIn(base), UnorderedElementsAre("Save_a", "Save_a_bck"));
    EXPECT_THAT(NamesIn(base / "Save_a_bck"), UnorderedElementsAre("season.binary"));
}

// The previous backup's copy of a file that has not changed is taken over, not copied again; a file of the slot that is
// damaged where it lies damages no backup.
TEST_F(DataSaverTest, ABackupTakesOverTheUnchangedCopiesOfThePreviousOneAndSharesNoFileWithTheSlot) {
    const auto inode = [&](const char* path) { return InodeOf(base / path); };
    store.Save("same", 1, true);
    store.Save("changed", 1, true);
    store.CopySaveFolder();
    const ino_t firstCopy = inode("Save_a_bck/same.binary");
    store.Save("changed", 2, true);
    store.CopySaveFolder();

    EXPECT_EQ(inode("Save_a_bck/same.binary"), firstCopy);
    EXPECT_EQ(NumberIn("Save_a_bck/changed.binary"), 2);
    for (const char* key : {"same.binary", "changed.binary"}) {
        EXPECT_NE(InodeOf(base / "Save_a" / key), InodeOf(base / "Save_a_bck" / key)) << key;
        fs::resize_file(base / "Save_a" / key, 1);
    }
    store.RestoreSaveFolder();
    EXPECT_EQ(store.Load<int>("same", true), 1);
    EXPECT_EQ(store.Load<int>("changed", true), 2);
}

// Only the stadiums of the slot may be damaged: a backup that is not a sound copy of a career must not replace it.
TEST_F(DataSaverTest, ARestoreRefusesABackupThatIsNoSoundFolderOfItsOwnAndChangesNothing) {
    auto keys = std::make_shared<StoredKeys>();
    keys->Add<int>("coach", true).Add<int>("season", true).Require("coach").Require("season");
    store.SetStoredKeys(keys);
    const fs::path backup = base / "Save_a_bck";
    const fs::path elsewhere = DataFolder::Get() / "elsewhere";
    const auto plantSound = [&](const fs::path& folder) {
        for (const char* key : {"coach", "season"})
            Files::WriteAtomically(folder / key += ".binary", serial::ToBinary(1));
    };
    const struct {
        const char* what;
        std::function<void()> make;
        bool isOffered;  // by the settings, which ask nothing more
    } BACKUPS[] = {
        {"a file", [&] { Files::WriteAtomically(backup, serial::ToBinary(1)); }, false},
        {"an empty folder", [&] { fs::create_directories(backup); }, false},
        {"a link to a sound copy elsewhere",
         [&] {
             plantSound(elsewhere);
             fs::create_directory_symlink(elsewhere, backup);
         },
         false},
        {"a dangling link", [&] { fs::create_directory_symlink(base / "gone", backup); }, false},
        {"a link to itself", [&] { fs::create_directory_symlink(backup, backup); }, false},
        {"a folder without the coach", [&] { Plant("Save_a_bck/season.binary", 1); }, true},
        {"a folder whose season is damaged",
         [&] {
             plantSound(backup);
             Files::WriteAtomically(backup / "season.binary", "no save");
         },
         true},
    };
    for (const auto& bad : BACKUPS) {
        fs::remove_all(base);
        fs::remove_all(elsewhere);
        plantSound(base / "Save_a");
        Plant("Save_a/stadiums.binary", 2);
        bad.make();
        const fs::file_type made = fs::symlink_status(backup).type();

        EXPECT_EQ(store.HasBackup(), bad.isOffered) << bad.what;
        EXPECT_THROW(store.RestoreSaveFolder(), std::runtime_error) << bad.what;
        EXPECT_THAT(NamesIn(base / "Save_a"), SizeIs(3)) << bad.what;
        EXPECT_EQ(NumberIn("Save_a/stadiums.binary"), 2) << bad.what;
        EXPECT_EQ(fs::symlink_status(backup).type(), made) << bad.what;
        EXPECT_THAT(NamesIn(base), UnorderedElementsAre("Save_a", "Save_a_bck")) << bad.what;
    }
    test::TakeLoggedErrors();

    fs::remove_all(backup);
    plantSound(backup);
    store.RestoreSaveFolder();
    EXPECT_THAT(NamesIn(base / "Save_a"), SizeIs(2)) << "a sound backup is restored";
}

// A writer's temporary file is no save: one of a write under way in this process, or one that an older build left after
// the slot was tidied. The previous goals are a save, and go with the others.
TEST_F(DataSaverTest, ABackupLeavesOutTheTemporaryFilesOfWriters) {
    store.Save("season", 1, true);
    store.Save("PREFS_PLAYER_GOALS", 1, true);
    store.Save("PREFS_PLAYER_GOALS", 2, true);
    for (const std::string& name :
         {"season.binary." + std::to_string(getpid()) + "-999.tmp", std::string("PREFS_PLAYER_GOALS.binary.tmp")}) {
        Files::WriteAtomically(base / "Save_a" / name, "half written");
    }
    ASSERT_THAT(NamesIn(base / "Save_a"), SizeIs(5));

    store.CopySaveFolder();
    EXPECT_THAT(NamesIn(base / "Save_a_bck"), UnorderedElementsAre("season.binary", "PREFS_PLAYER_GOALS.binary",
                                                                   "PREFS_PLAYER_GOALS.binary.tmp.qvlbk"));
}

// Only the slot must stay where it was: a backup is made anew in the place of whatever stands there.
TEST_F(DataSaverTest, ABackupThatMovedAwayIsMadeAgain) {
    store.Save("season", 1, true);
    store.CopySaveFolder();
    fs::rename(base / "Save_a_bck", base / "kept");
    store.Save("season", 2, true);
    store.CopySaveFolder();
    EXPECT_EQ(NumberIn("Save_a_bck/season.binary"), 2);
    EXPECT_EQ(NumberIn("kept/season.binary"), 1);
}

TEST_F(DataSaverTest, AMissingSlotDoesNotCostItsBackup) {
    Plant("Save_a_bck/season.binary", 1);
    store.CopySaveFolder();
    EXPECT_EQ(NumberIn("Save_a_bck/season.binary"), 1);
}

// Every folder and file below `folder`, with what each file holds.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> found;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        found[fs::relative(entry.path(), folder)] = entry.is_regular_file() ? Files::Read(entry.path()) : "folder";
    }
    return found;
}

// A folder of the saves that moves away while the game runs is not made again where it was, which would found the
// career anew there, beside none of its files and under no lock: from then on nothing is written anywhere, however
// the store is asked, and the user is told. A start of the engine between the move and the next save, as a return to
// the main menu makes, forgets none of it; nor does a folder that someone makes in the lock's place.
TEST(MovedDataFolder, NoSaveFoundsAFolderThatHasGoneOrWritesAnywhereAfterIt) {
    using Numbers = std::vector<std::pair<std::string, int>>;
    const struct {
        const char* what;
        fs::path folder;      // below the data folder
        bool isReplaced;      // by empty folders of the same names, as the user or another copy of the game might make
        bool isInSlot;        // whether a save of the career or a global one finds the move first
        bool isStartedAgain;  // between the move and the first save
    } MOVES[] = {
        {"the data folder", "", false, true, true},
        {"the data folder, made again", "", true, false, true},
        {"the folder of the saves", "KTZ20", false, true, true},
        {"the career's folder, made again", "KTZ20/Save_a", true, true, false},
        {"the global folder", "KTZ20/Save", false, false, false},
    };
    for (const auto& move : MOVES) {
        SCOPED_TRACE(move.what);
        const test::TemporaryFolder data, elsewhere;
        ResetProcess();
        DataFolder::Set(data.path);
        const DataFolderLock lock(data.path);
        int gone = 0, failed = 0;
        DataSaver::OnFolderGone([&] { ++gone; });
        DataSaver::OnWriteFailed([&] { ++failed; });
        DataSaver store;
        store.Init();
        store.SetCurrentGameId("a");
        store.Save("season", 1, true);
        store.Save("settings", 1, false);
        store.CopySaveFolder();
        store.Init();

        const fs::path place = move.folder.empty() ? data.path : data.path / move.folder;
        fs::rename(place, elsewhere.path / "moved");
        for (const char* made : {"KTZ20/Save", "KTZ20/Save_a"}) {
            if (move.isReplaced && std::string_view(made).starts_with(move.folder.native())) {
                Files::MakeFolder(data.path / made);
            }
        }
        const auto left = Snapshot(data.path);
        const auto moved = Snapshot(elsewhere.path);
        if (move.isStartedAgain) store.Init();

        EXPECT_THROW(store.Save("first", 2, move.isInSlot), SaveManager::FolderGone);
        EXPECT_THROW(store.Save("season", 2, true), SaveManager::FolderGone) << "nor anything after it";
        EXPECT_THROW(store.SaveEach(Numbers{{"day1", 2}, {"day2", 2}}, true), SaveManager::FolderGone);
        EXPECT_THROW(store.SaveAsync("settings", 2, false).Wait(), SaveManager::FolderGone);
        EXPECT_THROW(store.Delete("season", true), SaveManager::FolderGone);
        EXPECT_THROW(store.CopySaveFolder(), SaveManager::FolderGone);
        EXPECT_THROW(store.RestoreSaveFolder(), std::runtime_error);
        store.Init();
        EXPECT_THROW(DataSaver().Save("settings", 3, false), SaveManager::FolderGone) << "after a new start";

        EXPECT_EQ(Snapshot(data.path), left);
        EXPECT_EQ(Snapshot(elsewhere.path), moved);
        MainLoop::RunPending();
        EXPECT_GE(gone, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_THAT(test::TakeLoggedErrors(), Contains(HasSubstr("cannot be saved where it was")));
    }
}

// Once the data folder or its folder of careers has gone while the game runs, what stands at its path is another
// folder, even a copy of the same careers: nothing is read from it as the career's, and the game is told that the
// folder has gone.
TEST(MovedDataFolder, ALoadAfterTheMoveReadsNothingFromWhatStandsInItsPlace) {
    for (const char* folder : {"", "KTZ20"}) {
        SCOPED_TRACE(folder);
        const test::TemporaryFolder data, elsewhere;
        ResetProcess();
        DataFolder::Set(data.path);
        const DataFolderLock lock(data.path);
        int gone = 0;
        DataSaver::OnFolderGone([&] { ++gone; });
        DataSaver store;
        store.Init();
        store.SetCurrentGameId("a");
        store.Save("season", 1, true);
        ASSERT_EQ(store.Load<int>("season", true), 1);

        const fs::path place = data.path / folder;
        const fs::path moved = elsewhere.path / "moved";
        fs::rename(place, moved);
        fs::copy(moved, place, fs::copy_options::recursive);

        EXPECT_EQ(store.Load<int>("season", true), std::nullopt);
        EXPECT_THAT(store.ListSlotIds(), testing::IsEmpty());
        EXPECT_THAT(store.ListSavedKeys(true), testing::IsEmpty());
        EXPECT_TRUE(DataFolder::IsGone());
        MainLoop::RunPending();
        EXPECT_GE(gone, 1);
        EXPECT_THAT(test::TakeLoggedErrors(), Contains(HasSubstr("cannot be saved where it was")));
    }
}

}  // namespace
}  // namespace torvek
