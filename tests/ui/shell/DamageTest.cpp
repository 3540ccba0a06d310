/*
 * Damages the saved files and folders of a running career and checks that the game says so, loses
 * no more than it must and can play on. The fixture autoplays a season, and the tests then cut
 * files in half, stop the disk from growing, move folders away or make them read-only. FullDisk
 * and ReadOnlyFolder hold their condition for one scope and undo it on leaving, so each test can
 * go on to show that play resumes from the last save.
 */
#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <set>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "platform/Entropy.h"
#include "platform/Files.h"
#include "platform/serial/Serial.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

class Damage : public test::ScreenTest {
protected:
    Damage() {
        // Leaves a career whose hub reads Day 24, the day that the tests look for whenever the
        // last save must have survived.
        game.Autoplay("day 23");
        slot = folder.path / "KTZ20" / ("Save_" + DataContainer::Instance().GetLastGameSaveId());
    }

    // One file of each kind: the days and the articles are many.
    static std::vector<fs::path> KindsOfFileIn(const fs::path& saves) {
        // Sorted because a directory is listed in no fixed order; this way the same file stands
        // for its kind in each run.
        std::set<fs::path> sorted(fs::directory_iterator(saves), fs::directory_iterator{});
        std::set<std::string> kinds;
        std::vector<fs::path> files;
        for (const fs::path& file : sorted) {
            const std::string key = file.stem();
            const std::string kind =
                key.starts_with("kelvar_") || key.starts_with("PREFS_GAMEDAY") ? key.substr(0, 7) : key;
            if (file.extension() == ".binary" && kinds.insert(kind).second) files.push_back(file);
        }
        return files;
    }

    void RestartWithHalfOf(const fs::path& file) {
        // The cut is handed to Restart so that it falls within the restart and the game meets the
        // damaged file when it loads.
        game.Restart([&] { fs::resize_file(file, fs::file_size(file) / 2); });
    }

    // The season stops at a day of its schedule that it has lost, so only the days that it has played may go.
    bool IsDayStillToPlay(const fs::path& file) const {
        // True for a day file whose place in the schedule is at or after the current day. With
        // currentDay 23, the id at index 30 gives true and the one at index 5 false; an id not in
        // the schedule also gives false. It reads the season file from disk, so that file must
        // still be whole when this is called.
        const std::string_view prefix = DataContainer::PREFS_GAMEDAY;
        const std::string key = file.stem();
        if (!key.starts_with(prefix)) return false;
        Entropy::Source dice(0);  // the league read here is not the game's
        const Entropy::Use use(dice);
        const auto league =
            serial::FromBinary<std::shared_ptr<BasketballSeason>>(Files::Read(slot / "PREFS_SEASON.binary"));
        const auto day = std::ranges::find(league->listGamedaysIds, key.substr(prefix.size()));
        return day != league->listGamedaysIds.end() && day - league->listGamedaysIds.begin() >= league->currentDay;
    }

    fs::path slot;
};

// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Going over the size limit raises this signal, which ends the process by default.
        // Ignored, it lets the write fail with an error that the game can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays, because an ordinary process
        // could not raise it again in the destructor.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

// While it lives nothing below `top` can be made, changed, moved or removed. A user who may write anywhere is held back
// by the file system's immutable flag instead.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path top) : top(std::move(top)) {
        // Entries returns a finished list, so changing permissions here cannot disturb the walk.
        // Each mode is recorded before its write bits go, and reading stays allowed so that
        // careers can still be opened.
        for (const fs::path& entry : Entries()) {
            modes.emplace(entry, fs::status(entry).permissions());
            fs::permissions(entry, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
        // Permission bits do not hold root back, so root needs the flag as well.
        if (geteuid() == 0) {
            for (const auto& [entry, mode] : modes) SetImmutable(entry, true);
        }
    }

    ~ReadOnlyFolder() {
        // The flag must go first, since the mode of an immutable file cannot be changed.
        if (geteuid() == 0) {
            for (const auto& [entry, mode] : modes) SetImmutable(entry, false);
        }
        for (const auto& [entry, mode] : modes) fs::permissions(entry, mode);
    }

    // A copy would lift the protection when it was destroyed, while the original still counted on
    // it.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False on a file system that knows no such flag.
    bool Holds() const {
        // Tries a real write instead of trusting the calls above, whose failures are not reported.
        // A probe that could be written is removed again.
        const fs::path probe = top / "probe";
        const bool isWritten = std::ofstream(probe).good();
        std::error_code ignored;
        if (isWritten) fs::remove(probe, ignored);
        return !isWritten;
    }

private:
    std::vector<fs::path> Entries() const {
        // The folder itself and its subfolders count too, because making, moving or removing a
        // file needs write access to the folder that holds it.
        std::vector<fs::path> entries{top};
        for (const auto& entry : fs::recursive_directory_iterator(top)) entries.push_back(entry.path());
        return entries;
    }

    static void SetImmutable(const fs::path& entry, bool isImmutable) {
        const int file = open(entry.c_str(), O_RDONLY);
        fsxattr attributes{};
        // The present flags are read first and one bit is changed, so the entry keeps its others.
        // An entry that cannot be opened or does not know the call is left as it is.
        if (file >= 0 && ioctl(file, FS_IOC_FSGETXATTR, &attributes) == 0) {
            attributes.fsx_xflags =
                isImmutable ? attributes.fsx_xflags | FS_XFLAG_IMMUTABLE : attributes.fsx_xflags & ~FS_XFLAG_IMMUTABLE;
            ioctl(file, FS_IOC_FSSETXATTR, &attributes);
        }
        if (file >= 0) close(file);
    }

    const fs::path top;
    // The original mode of each entry, which also serves as the list of what to undo.
    std::map<fs::path, fs::perms> modes;
};

TEST_F(Damage, AnyFileOfACareerIsReportedAndTheBackupOpens) {
    // RestoreBackup must leave the whole career sound, as the next turn damages another file of
    // the same slot.
    for (const fs::path& file : KindsOfFileIn(slot)) {
        SCOPED_TRACE(file.filename());
        RestartWithHalfOf(file);
        game.Run(
            "tap Continue \n expect This career is damaged \n back \n tap Continue \n tap RestoreBackup \n expect Day "
            "24");
    }
}

TEST_F(Damage, ACareerGoesOnWithoutAnythingButItsLeagueItsCoachAndTheDaysStillToPlay) {
    for (const fs::path& file : KindsOfFileIn(slot)) {
        SCOPED_TRACE(file.filename());
        // Worked out before the file is cut. The season file is matched by name first, so
        // IsDayStillToPlay never has to judge it.
        const bool isVital = file.stem() == DataContainer::PREFS_SEASON || file.stem() == DataContainer::PREFS_PLAYER ||
                             IsDayStillToPlay(file);
        RestartWithHalfOf(file);
        game.Tap("Continue");
        // Asserted because the next tap depends on which buttons there are.
        ASSERT_EQ(game.CanTap("PlayOn"), !isVital);
        game.Tap(isVital ? "RestoreBackup" : "PlayOn");
        // Playing on without a file keeps the damaged copy under a new ending, while restoring the
        // backup leaves none.
        EXPECT_EQ(fs::exists(Files::WithEnding(file, ".unreadable")), !isVital);

        // Plays a day, saves it and loads it again, to show that the career works beyond its first
        // screen.
        game.Run("tap PlayButton \n tap SkipGame \n tap Continue \n restart \n tap Continue");
        EXPECT_EQ(game.Screen(), "NextGameScreen");
    }
}

TEST_F(Damage, NoGlobalFileTakesACareerWithIt) {
    // The files here lie beside the career's slot and belong to no single career, so losing one
    // may reset it but must leave Save0 in the list.
    for (const fs::path& file : KindsOfFileIn(slot.parent_path() / "Save")) {
        SCOPED_TRACE(file.filename());
        RestartWithHalfOf(file);
        game.Run("expect has been reset \n tap LoadGame \n tap Save0 \n expect Day 24");
    }
}

TEST_F(Damage, AFullDiskIsReportedAndTheLastSaveStays) {
    {
        // The inner block ends the shortage before the last part, which needs the disk to take a
        // new day. The restart inside it must still find Day 24, the last good save.
        const FullDisk disk;
        game.Run(
            "tap PlayButton \n wait 1000 \n expect could not save \n tap SkipGame \n restart \n tap Continue \n expect "
            "Day "
            "24");
    }
    EXPECT_FALSE(test::TakeLoggedErrors().empty());
    game.Run(
        "restart \n tap Continue \n expect Day 24 \n tap PlayButton \n tap SkipGame \n tap Continue \n expect Day 25");
}

// Moved away while the game runs, at the hub or during a game, the data folder stops play on a screen of its own: no
// day is played or shown that was not saved, nothing is made again at its path, and the main menu and the list of
// careers say where the careers were, never that there are none. Put back, it plays on from its last save.
TEST_F(Damage, ADataFolderMovedAwayWhileTheGameRunsStopsPlayAndIsWrittenNowhere) {
    // Maps each file's path below `top` to its content. Relative paths make the result independent
    // of where the folder lies, and comparing two such maps shows a file added, removed or
    // changed.
    const auto filesIn = [](const fs::path& top) {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file()) files.emplace(fs::relative(entry.path(), top), Files::Read(entry.path()));
        }
        return files;
    };
    const struct {
        const char* name;
        const char* before;  // the taps before the folder goes
        const char* after;   // and after
    } moments[] = {
        {"at the hub", "", "tap PlayButton \n wait 1000"},
        {"during a game", "tap PlayButton \n wait 1000", "wait 3000"},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        const test::TemporaryFolder elsewhere;
        // Does not exist until the rename, which gives the data folder this name.
        const fs::path moved = elsewhere.path / "moved";
        game.Run(moment.before);
        fs::rename(folder.path, moved);
        // Taken after the move, so any later difference comes from the game still writing to the
        // folder.
        const auto before = filesIn(moved);

        game.Run(moment.after);
        game.Run("expect The data folder has gone \n expect " + folder.path.string());
        EXPECT_FALSE(game.Shows("Day 24"));
        EXPECT_FALSE(game.CanTap("SkipGame"));
        game.Run("tap MainMenu \n expect The data folder has gone: your careers were in " + folder.path.string());
        EXPECT_FALSE(game.CanTap("Continue"));
        EXPECT_FALSE(game.CanTap("NewGame"));
        game.Run("tap LoadGame \n expect The data folder has gone");
        EXPECT_FALSE(game.Shows("No careers yet"));
        // Also needed for the move back, which wants the old path free.
        EXPECT_FALSE(fs::exists(folder.path));
        EXPECT_EQ(filesIn(moved), before);

        // Put back within the restart, so the new run finds the folder in its place.
        game.Restart([&] { fs::rename(moved, folder.path); });
        EXPECT_THAT(test::TakeLoggedErrors(), testing::Contains(testing::HasSubstr("cannot be saved where it was")));
        game.Run("tap Continue \n expect Day 24");
    }
    game.Run("tap PlayButton \n tap SkipGame \n tap Continue \n expect Day 25");
}

// The screens name the folder that has gone and where it was, whichever of the three it is.
TEST_F(Damage, AFolderThatHasGoneIsNamedWithWhereItWas) {
    // The data folder itself is covered by the test above; these are the folder of careers and the
    // slot of one career.
    const struct {
        fs::path gone;
        const char* title;
        const char* notice;
    } cases[] = {
        {folder.path / "KTZ20", "The folder of careers has gone",
         "The folder of careers has gone: your careers were in "},
        {slot, "This career's folder has gone", "A career's folder has gone: it was in "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gone.string());
        const test::TemporaryFolder elsewhere;
        fs::rename(each.gone, elsewhere.path / "moved");
        game.Run("tap PlayButton \n wait 1000");
        EXPECT_EQ(game.TextOf("FolderGoneTitle"), each.title);
        EXPECT_THAT(game.TextOf("FolderGoneText"), testing::HasSubstr(" in " + each.gone.string() + "."));
        // The wider message must not appear when only a folder inside has gone.
        EXPECT_FALSE(game.Shows("The data folder has gone"));
        game.Run("tap MainMenu");
        // The ending follows the title: "them" points back to the careers already named, while the
        // notice about a single folder has to name them.
        EXPECT_EQ(game.TextOf("GoneNotice"), each.notice + each.gone.string() +
                                                 ". Put the folder back and start the game again to play " +
                                                 (each.gone == slot ? "your careers." : "them."));
        game.Run("tap LoadGame");
        // Only the opening is compared here; the main menu has already been checked for the full
        // text.
        EXPECT_THAT(game.TextOf("GoneNotice"), testing::StartsWith(each.notice));
        game.Restart([&] { fs::rename(elsewhere.path / "moved", each.gone); });
        test::TakeLoggedErrors();
        game.Run("tap Continue \n expect Day 24");
    }
}

TEST_F(Damage, AReadOnlyFolderIsReportedAndTheCareerStillOpensAndGoesOnOnceWritable) {
    {
        // Everything up to the closing brace runs read-only, the final restart included. Opening
        // the career already tries to save, so the warning comes before any day is played.
        const ReadOnlyFolder readOnly(folder.path);
        // Leaves the test at once, and the destructor still gives the folder its permissions back.
        if (!readOnly.Holds()) GTEST_SKIP() << "This file system lets the test write anywhere";
        game.Run(R"(
            restart
            tap Continue
            expect could not save
            expect Day 24
            tap PlayButton
            tap SkipGame
            back
            tap MoreTab
            tap Settings
            tap RestoreBackup
            tap RestoreConfirm
            wait 2000
            expect could not be restored
            restart
        )");
    }
    EXPECT_FALSE(test::TakeLoggedErrors().empty());
    // Still Day 24, so neither the skipped game nor the failed restore has changed the save; now
    // that writing works, the day counts.
    game.Run(
        "restart \n tap Continue \n expect Day 24 \n tap PlayButton \n tap SkipGame \n tap Continue \n expect Day 25");
}

}  // namespace
}  // namespace torvek
