#include <functional>
#include <map>

#include <sys/stat.h>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "platform/Files.h"
#include "platform/serial/Serial.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<fs::path, std::string>;

struct Damage {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& otherKeysFile)> plant;
};

// Each way in which a file can be there and unreadable, for a file that holds the career's coach or league.
const Damage DAMAGES[] = {
    {"an unknown class",
     [](const fs::path& file, const fs::path&) {
         // One flipped bit in the name of the first class, not in that of a list's items, which is not read.
         std::string bytes = Files::Read(file);
         std::size_t name = bytes.find("TorvekEngine20.");
         while (bytes[name - 1] == '[') name = bytes.find("TorvekEngine20.", name + 1);
         bytes[name + 1] ^= 1;
         Files::WriteAtomically(file, bytes);
     }},
    {"another key's file",
     [](const fs::path& file, const fs::path& other) {
         fs::copy_file(other, file, fs::copy_options::overwrite_existing);
     }},
    {"a folder",
     [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         fs::create_directory(file);
     }},
    {"a pipe",
     [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         mkfifo(file.c_str(), 0600);
     }},
    {"an absurd size", [](const fs::path& file, const fs::path&) { fs::resize_file(file, std::uintmax_t{3} << 30); }},
};

class DamagedCareer : public test::ScreenTest {
protected:
    DamagedCareer() {
        game.Autoplay("day 23");
        saves = folder.path / "KTZ20";
        slot = saves / ("Save_" + DataContainer::Instance().GetLastGameSaveId());
        game.Run("restart \n tap Continue \n expect Day 24");  // which backs the career up
    }

    // Names and bytes; a pipe or a folder counts by its name alone.
    static Contents ContentsOf(const fs::path& folder) {
        Contents contents;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder, missing)) {
            contents[entry.path().filename()] =
                entry.is_regular_file() && entry.file_size() < (1 << 20) ? Files::Read(entry.path()) : std::string();
        }
        return contents;
    }

    fs::path saves;
    fs::path slot;
};

TEST_F(DamagedCareer, NoUnreadableCoachOrLeagueIsTakenForANewCareerAndNothingIsWrittenUntilTheBackupIsRestored) {
    for (const char* key : {DataContainer::PREFS_PLAYER, DataContainer::PREFS_SEASON}) {
        for (const Damage& damage : DAMAGES) {
            SCOPED_TRACE(std::string(key) + " as " + damage.name);
            const fs::path file = slot / (std::string(key) + ".binary");
            const fs::path other =
                slot / (key == DataContainer::PREFS_PLAYER ? "PREFS_SEASON.binary" : "PREFS_PLAYER.binary");
            game.Restart([&] { damage.plant(file, other); });
            const Contents slotBefore = ContentsOf(slot);
            const Contents backupBefore = ContentsOf(Files::WithEnding(slot, "_bck"));

            game.Run(
                "tap Continue \n expect This career is damaged \n back \n tap Continue \n expect This career is "
                "damaged");
            EXPECT_FALSE(game.CanTap("PlayOn"));
            game.Run("restart \n tap Continue \n expect This career is damaged");
            EXPECT_EQ(ContentsOf(slot), slotBefore);
            EXPECT_EQ(ContentsOf(Files::WithEnding(slot, "_bck")), backupBefore);

            EXPECT_NO_THROW(game.Run("tap RestoreBackup \n expect Day 24"));
            test::TakeLoggedErrors();
        }
    }
}

// A backup that cannot be read either would only replace the slot's sound files by older ones, and be used up.
TEST_F(DamagedCareer, ABackupThatCannotBeReadIsNotOfferedAndBothStayAsTheyAre) {
    const fs::path backup = Files::WithEnding(slot, "_bck");
    game.Restart([&] {
        for (const fs::path& folder : {slot, backup}) fs::resize_file(folder / "PREFS_SEASON.binary", 100);
    });
    const Contents slotBefore = ContentsOf(slot);
    const Contents backupBefore = ContentsOf(backup);
    game.Run("tap Continue \n expect The league cannot be read. Its backup cannot be read either");
    EXPECT_FALSE(game.CanTap("RestoreBackup"));
    EXPECT_FALSE(game.CanTap("PlayOn"));
    game.Run("tap MainMenu \n tap Continue \n expect This career is damaged");
    EXPECT_EQ(ContentsOf(slot), slotBefore);
    EXPECT_EQ(ContentsOf(backup), backupBefore);
    test::TakeLoggedErrors();
}

// A career that the list shows is never founded again over its old files; a last career that is gone is not either.
// Nor is one played on up to a day that it has lost, where its season would stop for good.
TEST_F(DamagedCareer, AMissingCoachIsDamageAndAMissingSlotShowsTheCareers) {
    game.Restart([&] { fs::remove(slot / "PREFS_PLAYER.binary"); });
    game.Run("tap Continue \n expect The coach's profile is missing \n tap RestoreBackup \n expect Day 24");

    game.Restart([&] {
        const auto season =
            serial::FromBinary<std::shared_ptr<BasketballSeason>>(Files::Read(slot / "PREFS_SEASON.binary"));
        for (const int later : {1, 2}) {
            const std::string& day = season->listGamedaysIds.at(season->currentDay + later);
            fs::remove(slot / (DataContainer::PREFS_GAMEDAY + day + ".binary"));
        }
    });
    game.Run("tap Continue \n expect The schedule is missing. You can go back to the backup");
    EXPECT_FALSE(game.CanTap("PlayOn"));
    game.Run("tap RestoreBackup \n expect Day 24");

    const fs::path elsewhere = Files::WithEnding(slot, "_elsewhere");
    game.Restart([&] { fs::rename(slot, elsewhere); });
    const Contents globalBefore = ContentsOf(saves / "Save");
    game.Run("tap Continue \n expect no longer in the data folder");
    EXPECT_EQ(game.Screen(), "MainMenu/LoadGamesScreen");
    EXPECT_EQ(ContentsOf(saves / "Save"), globalBefore);
    EXPECT_FALSE(fs::exists(slot));
    test::TakeLoggedErrors();
}

// A game in progress that no game can be in is set aside like an unreadable one, and the day is played again.
TEST_F(DamagedCareer, AnImpossibleGameInProgressIsSetAsideToPlayOn) {
    game.Run("tap PlayButton \n wait 3000 \n restart");
    const fs::path file = slot / (std::string(SeasonStore::PREFS_CURRENT_GAME) + ".binary");
    game.Restart([&] {
        auto inProgress = serial::FromBinary<std::shared_ptr<BasketballGame>>(Files::Read(file));
        inProgress->HomeTeamScore = -50;
        Files::WriteAtomically(file, serial::ToBinary(inProgress));
    });
    game.Run("tap Continue \n expect The game in progress cannot be read \n tap PlayOn \n expect Day 24");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_TRUE(fs::exists(Files::WithEnding(file, ".unreadable")));
    game.Run("tap PlayButton \n tap SkipGame \n tap Continue \n expect Day 25");
    test::TakeLoggedErrors();
}

TEST_F(DamagedCareer, AnUnreadableListOfCareersOrLastCareerLeavesTheMainMenuAndEveryCareerReachable) {
    const std::pair<const char*, const Damage&> cases[] = {
        {DataContainer::PREFS_LAST_GAME_SAVE, DAMAGES[1]}, {DataContainer::PREFS_LAST_GAME_SAVE, DAMAGES[3]},
        {DataContainer::PREFS_LAST_GAME_SAVE, DAMAGES[4]}, {DataContainer::PREFS_GAME_SAVES, DAMAGES[1]},
        {DataContainer::PREFS_GAME_SAVES, DAMAGES[2]},
    };
    for (const auto& [key, damage] : cases) {
        SCOPED_TRACE(std::string(key) + " as " + damage.name);
        const fs::path file = saves / "Save" / (std::string(key) + ".binary");
        const fs::path other =
            saves / "Save" /
            (key == DataContainer::PREFS_GAME_SAVES ? "PREFS_LAST_GAME_SAVE.binary" : "PREFS_GAME_SAVES.binary");
        game.Restart([&] { damage.plant(file, other); });
        EXPECT_NO_THROW(game.Run("expect has been reset \n tap LoadGame \n tap Save0 \n expect Day 24"));
        test::TakeLoggedErrors();
    }
}

}  // namespace
}  // namespace torvek
