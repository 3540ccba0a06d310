#include <csignal>
#include <set>

#include <sys/resource.h>

#include "engine/core/DataContainer.h"
#include "platform/Files.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

class Damage : public test::ScreenTest {
protected:
    Damage() {
        game.Autoplay("day 23");
        slot = folder.path / "KTZ20" / ("Save_" + DataContainer::Instance().GetLastGameSaveId());
    }

    // One file of each kind: the days and the articles are many.
    static std::vector<fs::path> KindsOfFileIn(const fs::path& saves) {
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
        game.Restart([&] { fs::resize_file(file, fs::file_size(file) / 2); });
    }

    fs::path slot;
};

// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(Damage, AnyFileOfACareerIsReportedAndTheBackupOpens) {
    for (const fs::path& file : KindsOfFileIn(slot)) {
        SCOPED_TRACE(file.filename());
        RestartWithHalfOf(file);
        game.Run(
            "tap Continue \n expect This career is damaged \n back \n tap Continue \n tap RestoreBackup \n expect Day "
            "24");
    }
}

TEST_F(Damage, ACareerGoesOnWithoutAnythingButItsLeagueAndItsCoach) {
    for (const fs::path& file : KindsOfFileIn(slot)) {
        SCOPED_TRACE(file.filename());
        RestartWithHalfOf(file);
        game.Tap("Continue");
        const bool isVital = file.stem() == DataContainer::PREFS_SEASON || file.stem() == DataContainer::PREFS_PLAYER;
        ASSERT_EQ(game.CanTap("PlayOn"), !isVital);
        game.Tap(isVital ? "RestoreBackup" : "PlayOn");
        EXPECT_EQ(fs::exists(Files::WithEnding(file, ".unreadable")), !isVital);

        game.Run("tap PlayButton \n tap SkipGame \n tap Continue \n restart \n tap Continue");
        EXPECT_EQ(game.Screen(), "NextGameScreen");
    }
}

TEST_F(Damage, NoGlobalFileTakesACareerWithIt) {
    for (const fs::path& file : KindsOfFileIn(slot.parent_path() / "Save")) {
        SCOPED_TRACE(file.filename());
        RestartWithHalfOf(file);
        game.Run("expect has been reset \n tap LoadGame \n tap Save0 \n expect Day 24");
    }
}

TEST_F(Damage, AFullDiskIsReportedAndTheLastSaveStays) {
    {
        const FullDisk disk;
        game.Run("tap PlayButton \n wait 1000 \n expect could not save \n tap SkipGame \n restart \n tap Continue");
    }
    EXPECT_FALSE(test::TakeLoggedErrors().empty());
    game.Run(
        "restart \n tap Continue \n expect Day 24 \n tap PlayButton \n tap SkipGame \n tap Continue \n expect Day 25");
}

}  // namespace
}  // namespace torvek
