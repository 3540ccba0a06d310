/*
 * Checks the words in which a damaged career tells what it has lost, first on the running screen
 * and then through the static functions of DamagedCareerScreen. The fixture plays to day 23 and
 * continues once after a restart, so that a backup exists. The first test then copies save files
 * over one another during a restart and reads the message that Continue leads to.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/career/CareerKeys.h"
#include "engine/core/DataContainer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/shell/damaged_career/DamagedCareerScreen.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

// The damaged career says what it has lost in the player's words, whichever file it was.
class DamagedCareerWords : public test::ScreenTest {
protected:
    DamagedCareerWords() {
        game.Autoplay("day 23");
        slot = folder.path / "KTZ20" / ("Save_" + DataContainer::Instance().GetLastGameSaveId());
        game.Run("restart \n tap Continue \n expect Day 24");
    }

    // The copy is a sound file under the wrong key, so the target exists and still cannot be read
    // as what its key holds. Without overwrite_existing, copy_file fails on a target that is
    // already there.
    void CopyOver(const char* from, const char* to) {
        fs::copy_file(slot / (std::string(from) + ".binary"), slot / (std::string(to) + ".binary"),
                      fs::copy_options::overwrite_existing);
    }

    fs::path slot;
};

TEST_F(DamagedCareerWords, NameWhatCannotBeRead) {
    const struct {
        const char* from;
        const char* to;
        const char* words;
        // A career cannot go on without its coach, but it can without its stadiums.
        bool canPlayOn;
    } cases[] = {
        {"PREFS_SEASON", "PREFS_PLAYER", "The coach's profile cannot be read", false},
        {"PREFS_PLAYER", "PREFS_STADIUMS", "The stadiums cannot be read", true},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.to);
        game.Restart([&] { CopyOver(damage.from, damage.to); });
        game.Run(std::string("tap Continue \n expect ") + damage.words);
        EXPECT_EQ(game.CanTap("PlayOn"), damage.canPlayOn);
        // Restoring undoes this case's damage, so the next case is judged on its own file alone.
        game.Run("tap RestoreBackup \n expect Day 24");
        test::TakeLoggedErrors();
    }
    // The files are damaged in the order league, stadiums, farm team, while the message keeps an
    // order of its own.
    game.Restart([&] {
        CopyOver("PREFS_PLAYER", "PREFS_SEASON");
        CopyOver("PREFS_PLAYER", "PREFS_STADIUMS");
        CopyOver("PREFS_PLAYER", "PREFS_MINOR_TEAM");
    });
    game.Run("tap Continue \n expect The league, the farm team and the stadiums cannot be read");
    test::TakeLoggedErrors();
}

// The screen names what each key of the store's table holds, its families too, and nothing else.
TEST_F(DamagedCareerWords, NameEveryKeyOfEachSport) {
    // A made-up key yields the general phrase, which then marks a key that has no words of its
    // own. PREFS_PLAYERS must yield it too: one letter more than PREFS_PLAYER is another key.
    const std::string other = DamagedCareerScreen::NameDamage({"PREFS_NOT_A_KEY"}, GameType::Basketball);
    EXPECT_EQ(other, "some of its files");
    EXPECT_EQ(DamagedCareerScreen::NameDamage({"PREFS_PLAYERS"}, GameType::Basketball), other);
    for (const GameType sport : {GameType::Basketball, GameType::Baseball, GameType::Football}) {
        for (const std::string& key : CareerKeys::Of(sport)->Examples(true)) {
            EXPECT_NE(DamagedCareerScreen::NameDamage({key}, sport), other) << key;
        }
    }
    EXPECT_EQ(
        DamagedCareerScreen::NameDamage({"PREFS_PLAYER_GOALS", "kelvar_12", "PREFS_PLAYER"}, GameType::Basketball),
        "the coach's profile, the newspaper and the favourite player's goals");
}

// "The stadiums are missing", "the farm team is missing": the verb agrees with what is named.
TEST_F(DamagedCareerWords, TheVerbAgreesWithWhatIsNamed) {
    const struct {
        std::vector<std::string> keys;
        // Two keys make a plural even if each is singular, and an unknown key is plural because it
        // reads "some of its files".
        bool isMany;
    } cases[] = {
        {{"PREFS_MINOR_TEAM"}, false},
        {{"PREFS_STADIUMS"}, true},
        {{"PREFS_TRADE_OFFERS"}, true},
        {{"PREFS_POSTMAN"}, false},
        {{"PREFS_MINOR_TEAM", "PREFS_POSTMAN"}, true},
        {{"PREFS_NOT_A_KEY"}, true},
    };
    for (const auto& named : cases) {
        EXPECT_EQ(DamagedCareerScreen::IsMany(named.keys, GameType::Basketball), named.isMany) << named.keys.front();
    }
}

}  // namespace
}  // namespace torvek
