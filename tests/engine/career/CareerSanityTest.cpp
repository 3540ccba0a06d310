/*
 * Damages copies of kept careers in many ways and checks that opening one is refused with the
 * right key and words, while every file keeps its name and bytes. A test resets the data folder,
 * plants one kind of damage, takes a snapshot, tries to open the career and compares the folder
 * with the snapshot. The damage ranges from impossible values in readable files to absent days,
 * cut files, lost slots and files that the user may not read. Other tests open healthy careers and
 * new ones, so that a check that is too strict fails as well.
 */
#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/CareerDamage.h"
#include "engine/career/SportWiring.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/persistence/DataSaver.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Contents = std::map<fs::path, std::string>;

const fs::path CORPUS = TORVEK_CORPUS_FOLDER;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// A kept career at a game in progress, in the data folder, with a backup as the game makes it on Continue.
class OpenedCareer : public testing::Test {
public:
    OpenedCareer() { Reset(); }

    // Can be called again within a test: it empties the data folder first, so no earlier damage or
    // backup is left over.
    void Reset(const char* career = "basketball-game") {
        fs::remove_all(DataFolder::Get());
        fs::copy(CORPUS / career, DataFolder::Get(), fs::copy_options::recursive);
        // The slot is looked up before its backup is made. The backup lies in the same folder and
        // is not named "Save" either, so it could be taken for the slot.
        for (const auto& entry : fs::directory_iterator(DataFolder::Get() / "KTZ20")) {
            if (entry.path().filename() != "Save") slot = entry.path();
        }
        backup = Files::WithEnding(slot, "_bck");
        fs::copy(slot, backup);
    }

    fs::path FileOf(const std::string& key) const { return slot / (key + ".binary"); }

    // Reads the record as the engine's type, changes it and writes it back through the same
    // serializer. The file stays whole and of the right type, so just the changed value can be the
    // reason for a refusal. The caller has to name the type that the key really holds.
    template <class T>
    void Edit(const char* key, const std::function<void(T&)>& edit) const {
        auto record = serial::FromBinary<std::shared_ptr<T>>(Files::Read(FileOf(key)));
        edit(*record);
        Files::WriteAtomically(FileOf(key), serial::ToBinary(record));
    }

    // Every name and its bytes, below the data folder.
    static Contents Snapshot() {
        // Takes in the slot, the backup and the shared files. Two snapshots differ when a file was
        // added, removed, renamed or changed, but an empty folder does not show.
        Contents contents;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Get())) {
            if (entry.is_regular_file()) contents[entry.path()] = Files::Read(entry.path());
        }
        return contents;
    }

    // Static and without parameters, so that it can be handed to EXPECT_THAT by its name. The
    // autopilot is dropped at once, as the tests want to know whether the start throws.
    static void Open() { OpenAs(GameType::Basketball); }
    static void OpenAs(GameType sport) { Autopilot::Start(sport, std::make_shared<DataSaver>()); }

    fs::path slot;
    fs::path backup;
};

// The season hands out its players by their base type. The cast is to a reference, so a player of
// another sport would throw and not be passed over.
void ForEachPlayer(BasketballSeason& season, const std::function<void(BasketballPlayer&)>& change) {
    for (const auto& player : season.GetAllListPlayers()) change(dynamic_cast<BasketballPlayer&>(*player));
}

// One way to damage a career, with the key that the refusal must name. The damage is a function,
// so it is planted on a fresh copy when its turn comes and not while the table is built.
struct ValueDamage {
    const char* name;
    const char* key;
    std::function<void(const OpenedCareer&)> plant;
};

// What no game writes, each in a file that reads whole otherwise.
class ImpossibleValue : public OpenedCareer {
public:
    // Gives the edit and the expected key together, so the two cannot differ. The edit is captured
    // by copy because the result outlives this call.
    static ValueDamage InSeason(const char* name, std::function<void(BasketballSeason&)> edit) {
        return {name, DataContainer::PREFS_SEASON, [edit](const OpenedCareer& career) {
                    career.Edit<BasketballSeason>(DataContainer::PREFS_SEASON, edit);
                }};
    }
    static ValueDamage InCoach(const char* name, std::function<void(PlayerProfile&)> edit) {
        return {name, DataContainer::PREFS_PLAYER,
                [edit](const OpenedCareer& career) { career.Edit<PlayerProfile>(DataContainer::PREFS_PLAYER, edit); }};
    }
    static ValueDamage InGame(const char* name, std::function<void(BasketballGame&)> edit) {
        return {name, SeasonStore::PREFS_CURRENT_GAME, [edit](const OpenedCareer& career) {
                    career.Edit<BasketballGame>(SeasonStore::PREFS_CURRENT_GAME, edit);
                }};
    }
};

TEST_F(ImpossibleValue, IsDamageWithItsKeyAndNothingIsWritten) {
    // Asks for the coach's team when the damage is planted. The table is built before any career
    // is open, when the team is not known yet.
    const auto coachTeam = [](BasketballSeason& season) -> SportsTeam& {
        return *season.getTeamById(DataContainer::Instance().getPlayerTeamId());
    };
    const ValueDamage damages[] = {
        InSeason("a day far beyond the schedule", [](auto& season) { season.currentDay = 1'000'000'000; }),
        InSeason("the day before the first", [](auto& season) { season.currentDay = -1; }),
        InSeason("a coach's budget that is not a number",
                 [&](auto& season) { coachTeam(season).teamMoney = NOT_A_NUMBER; }),
        InSeason("an infinite budget", [&](auto& season) { coachTeam(season).teamMoney = INFINITE; }),
        InSeason("contracts of no amount",
                 [](auto& season) {
                     // Players without a contract are left as they are, since there is no amount
                     // to spoil.
                     ForEachPlayer(season, [](BasketballPlayer& player) {
                         if (player.currentContract) player.currentContract->money = NOT_A_NUMBER;
                     });
                 }),
        InSeason("shooting that is not a number",
                 [](auto& season) {
                     ForEachPlayer(season,
                                   [](BasketballPlayer& player) { player.BaseFieldGoalPercentage = NOT_A_NUMBER; });
                 }),
        InSeason("a career total at its limit",
                 [](auto& season) {
                     ForEachPlayer(season, [](BasketballPlayer& player) { player.careerAssists = INT_MAX; });
                 }),
        InCoach("the last season that an int can count", [](auto& coach) { coach.SeasonsCount = INT_MAX; }),
        InCoach("a season before the first", [](auto& coach) { coach.SeasonsCount = -3; }),
        InGame("a negative score", [](auto& game) { game.HomeTeamScore = -50; }),
        InGame("a quarter far beyond overtime", [](auto& game) { game.CurrentQuarter = 1'000'000'000; }),
        InGame("a clock that is not a number", [](auto& game) { game.secondsPlayed = NOT_A_NUMBER; }),
        InGame("a clock far before the quarter", [](auto& game) { game.secondsPlayed = -1e9; }),
    };
    for (const ValueDamage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Reset();
        Open();  // to know the coach's team
        damage.plant(*this);
        // Taken after planting, so the damage itself is part of what must stay the same.
        const Contents before = Snapshot();

        // The end of the message offers the backup because Reset has made a sound one.
        EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr(std::string("is damaged (") + damage.key +
                                                                      " cannot be read). Nothing was changed: "
                                                                      "the game can restore its backup.")));
        // Exactly this key: damage in one record must not make others look damaged.
        EXPECT_THAT(CareerDamage::FindInSlot(), ElementsAre(damage.key));
        EXPECT_EQ(Snapshot(), before);
        test::TakeLoggedErrors();
    }
}

// Ones written over a player's members in the league file, where it holds them, make each -1. Age takes a defense
// rating below zero in a long career, so a rating of -1 alone is possible; no game writes a negative best score of the
// week or count of the season.
TEST_F(ImpossibleValue, BytesOfOnesOverAPlayerAreDamageOnlyWhereNoGameWritesThem) {
    using Member = int BasketballPlayer::*;
    // Each row names two members that lie side by side in the file, and how many bytes to
    // overwrite: 4 reach the first alone, 8 reach both.
    const struct {
        const char* name;
        Member first;
        Member second;  // the member that follows in the file
        int bytes;
        bool isDamage;
    } cases[] = {
        {"his defense rating and last score", &BasketballPlayer::DefenseRating, &BasketballPlayer::LastGameScore, 8,
         true},
        {"his defense rating", &BasketballPlayer::DefenseRating, &BasketballPlayer::LastGameScore, 4, false},
        {"his steals and turnovers of the season", &BasketballPlayer::SeasonSteals, &BasketballPlayer::SeasonTurnovers,
         8, true},
        {"his games of the season and seasons", &BasketballPlayer::seasonGames, &BasketballPlayer::seasonsCount, 8,
         true},
    };
    // Two marks that are unlikely to occur together in a league by chance, so the place of the
    // members can be found by searching the file for them.
    constexpr int FIRST_MARK = 0x13572468;
    constexpr int SECOND_MARK = 0x24681357;
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        Reset();
        Open();
        Edit<BasketballSeason>(DataContainer::PREFS_SEASON, [&](BasketballSeason& season) {
            const auto players = season.GetAllListPlayers();
            // A player from the middle of the list, so the place found lies well inside the file:
            // of 450 players it would be the one at index 225.
            auto& player = dynamic_cast<BasketballPlayer&>(*players.at(players.size() / 2));
            player.*damage.first = FIRST_MARK;
            player.*damage.second = SECOND_MARK;
        });
        std::string bytes = Files::Read(FileOf(DataContainer::PREFS_SEASON));
        const int marks[] = {FIRST_MARK, SECOND_MARK};
        const std::string marked(reinterpret_cast<const char*>(marks), sizeof(marks));  // as the file holds an Int32
        const std::size_t at = bytes.find(marked);
        // Should the two members ever stop being neighbours in the file, the marks are not found
        // together and the test ends here, before it overwrites something else.
        ASSERT_NE(at, std::string::npos);
        // A second match would leave it open which place belongs to the player.
        ASSERT_EQ(bytes.find(marked, at + 1), std::string::npos);
        // Four bytes of ones read as -1 in a signed 32-bit number. With 4 bytes replaced, the last
        // game's score keeps its mark, 610800471, and the career must open even so.
        bytes.replace(at, damage.bytes, damage.bytes, '\xff');
        Files::WriteAtomically(FileOf(DataContainer::PREFS_SEASON), bytes);

        if (damage.isDamage) {
            EXPECT_THROW(Open(), std::runtime_error);
            EXPECT_THAT(CareerDamage::FindInSlot(), ElementsAre(DataContainer::PREFS_SEASON));
        } else {
            // The rating of -1 has to pass, or a long career with an old player in it could not be
            // opened any more.
            EXPECT_NO_THROW(Open());
            EXPECT_THAT(CareerDamage::FindInSlot(), testing::IsEmpty());
        }
        test::TakeLoggedErrors();
    }
}

// The same career opens as it is: what it holds is possible.
TEST_F(ImpossibleValue, NoneIsInTheKeptCareer) {
    // Without this, the tests above could pass on a career that is refused for some other reason.
    EXPECT_NO_THROW(Open());
    EXPECT_THAT(CareerDamage::FindInSlot(), testing::IsEmpty());
    EXPECT_TRUE(CareerDamage::FindInBackup().empty());
}

// A career that the list shows is never founded again over its old files, and a slot that is gone is said to be.
TEST_F(OpenedCareer, AMissingCoachLeagueOrSlotIsRefusedAndNothingIsWritten) {
    // The words are the part of the message that tells the cases apart: a key that is absent, a
    // key that cannot be read, or a slot that is gone as a whole.
    const struct {
        const char* name;
        std::function<void(const OpenedCareer&)> plant;
        const char* words;
    } cases[] = {
        {"no coach", [](const auto& career) { fs::remove(career.FileOf(DataContainer::PREFS_PLAYER)); },
         "(PREFS_PLAYER is missing)"},
        {"no league", [](const auto& career) { fs::remove(career.FileOf(DataContainer::PREFS_SEASON)); },
         "(PREFS_SEASON is missing)"},
        {"no league and an unreadable coach",
         [](const auto& career) {
             fs::remove(career.FileOf(DataContainer::PREFS_SEASON));
             // Ten bytes are too few for a coach, so the file exists but cannot be read. Both
             // troubles must be in one message, the coach's first.
             fs::resize_file(career.FileOf(DataContainer::PREFS_PLAYER), 10);
         },
         "(PREFS_PLAYER cannot be read; PREFS_SEASON is missing)"},
        {"no slot", [](const auto& career) { fs::rename(career.slot, Files::WithEnding(career.slot, "_gone")); },
         "is not on this device"},
        {"a file in the slot's place",
         [](const auto& career) {
             // The folder has to go first, since a file cannot take the name of a folder that is
             // still there.
             fs::remove_all(career.slot);
             Files::WriteAtomically(career.slot, "not a folder");
         },
         "is not on this device"},
        {"a dangling link in the slot's place",
         [](const auto& career) {
             fs::remove_all(career.slot);
             // The link's target does not exist. The name still shows in the folder, but following
             // it leads nowhere. Snapshot passes over it, as it is no regular file.
             fs::create_directory_symlink(Files::WithEnding(career.slot, "_gone"), career.slot);
         },
         "is not on this device"},
        {"an empty slot",
         [](const auto& career) {
             fs::remove_all(career.slot);
             // The folder exists but holds nothing, and for a career that has been played this
             // counts as gone too.
             fs::create_directory(career.slot);
         },
         "is not on this device"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        Reset();
        damage.plant(*this);
        const Contents before = Snapshot();
        EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr(damage.words)));
        EXPECT_EQ(Snapshot(), before);
        test::TakeLoggedErrors();
    }
}

// The season stops for good at a day that it cannot find, and every later run with it: a day that it has still to play
// is as vital as the league, in each sport. One that it has played is damage only while its backup holds it.
TEST_F(OpenedCareer, AMissingDayStillToPlayIsDamageInEachSport) {
    const struct {
        GameType sport;
        const char* career;
    } careers[] = {
        {GameType::Basketball, "basketball-game"},
        {GameType::Baseball, "baseball-season"},
        {GameType::Football, "football-season"},
    };
    for (const auto& [sport, career] : careers) {
        SCOPED_TRACE(career);
        Reset(career);
        // Opened undamaged first, because the keys of the days are made from ids that only the
        // season knows.
        OpenAs(sport);
        const auto season = SportWiring::Current().GetSeason();
        // The function keeps the season it was made with, so the keys stay the same while the
        // folder is reset below.
        const auto keyOf = [&](int day) { return DataContainer::PREFS_GAMEDAY + season->listGamedaysIds.at(day); };
        // Needs a career with at least one day behind it.
        const std::string played = keyOf(season->currentDay - 1);
        // The day to be played next and the one after it. If the career stands at day 40, these
        // are 40 and 41, and the played one is 39. The reset in each round brings the last removed
        // day back.
        for (const std::string& key : {keyOf(season->currentDay), keyOf(season->currentDay + 1)}) {
            Reset(career);
            fs::remove(FileOf(key));
            const Contents before = Snapshot();
            EXPECT_THAT([&] { OpenAs(sport); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("(" + key + " is missing)")));
            EXPECT_EQ(Snapshot(), before);
            EXPECT_EQ(CareerDamage::HarmOf(key), CareerDamage::Harm::Missing);
            // Vital means that the season cannot go on without it, which is what sets these days
            // apart from the played one below.
            EXPECT_TRUE(CareerDamage::IsVital(key));
        }

        // A played day holds its box scores: lost while its backup holds it, it is damage, though the season goes on.
        Reset(career);
        fs::remove(FileOf(played));
        EXPECT_THAT([&] { OpenAs(sport); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("(" + played + " is missing)")));
        // The career is refused, yet the loss is not vital: the box scores are gone, but the days
        // to come can still be played.
        EXPECT_FALSE(CareerDamage::IsVital(played));
        fs::remove_all(backup);  // with no witness, nothing is known to be lost
        // The same file is absent as before, and now the career opens. The difference is the
        // backup, which was the one thing to show that the day had existed.
        EXPECT_NO_THROW(OpenAs(sport));
        EXPECT_THAT(CareerDamage::FindInSlot(), testing::IsEmpty());
        test::TakeLoggedErrors();
    }
}

// As the main menu leaves it after "New game": listed, with no club and no folder yet.
TEST(NewCareer, StillToBeFoundedIsFoundedWhereTheListNamesIt) {
    fs::remove_all(DataFolder::Get());
    // Run for its effect on the data container, which the next line needs in order to add a save.
    // The autopilot itself is not kept.
    Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>());
    const std::string slot = DataContainer::Instance().AddNewSave();
    const fs::path folder = DataFolder::Get() / "KTZ20" / ("Save_" + slot);
    ASSERT_FALSE(fs::exists(folder));
    // First without a folder, then with an empty one. For a career already played an empty slot
    // means that it is gone, but here there was nothing to lose, so the autopilot goes on to found
    // it.
    for (const bool hasEmptyFolder : {false, true}) {
        if (hasEmptyFolder) fs::create_directories(folder);
        const auto autopilot = Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>());
        EXPECT_EQ(autopilot->NextMove(), Autopilot::Move::CreateCareer) << hasEmptyFolder;
        EXPECT_FALSE(CareerDamage::IsLastSlotGone()) << hasEmptyFolder;
    }
}

TEST_F(OpenedCareer, ABackupThatCannotBeReadIsSaidToBe) {
    // The first 100 bytes are kept, so the file begins as it should and breaks off. The backup is
    // cut in the same way, or the message would offer to restore it.
    fs::resize_file(FileOf(DataContainer::PREFS_SEASON), 100);
    fs::resize_file(backup / "PREFS_SEASON.binary", 100);
    const Contents before = Snapshot();
    EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr("its backup cannot be read either")));
    EXPECT_THAT(CareerDamage::FindInBackup(), ElementsAre(DataContainer::PREFS_SEASON));
    EXPECT_EQ(Snapshot(), before);

    // The slot is still cut, so the opening fails as before, but the message now has to say that
    // there is no backup.
    fs::remove_all(backup);
    EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr("it has no backup to restore")));
    EXPECT_FALSE(CareerDamage::HasBackup());
    test::TakeLoggedErrors();
}

// Root reads any file, so the test reads as another user while it lasts, which owns all but the planted file.
class AnotherUser {
public:
    static constexpr uid_t NOBODY = 65534;

    // Whether this is root is settled once, before the user is changed. Asked again later, the
    // answer would be no, and the destructor would not switch back. Without root nothing is handed
    // over, since the files belong to the user already.
    explicit AnotherUser(const fs::path& folder) : isRoot(geteuid() == 0) {
        if (!isRoot) return;
        // Changes a link itself and not its target, so nothing outside the folder gets another
        // owner.
        for (const auto& entry : fs::recursive_directory_iterator(folder)) lchown(entry.path().c_str(), NOBODY, NOBODY);
        lchown(folder.c_str(), NOBODY, NOBODY);
    }
    // Apart from the constructor because of the order: first all files are handed over, then the
    // test gives one back to root, and only then is root given up.
    void Begin() const {
        // Changes the effective user alone. The real one stays root, which is what allows the
        // destructor to return.
        if (isRoot && seteuid(NOBODY) != 0) ADD_FAILURE() << "Cannot read as another user";
    }
    ~AnotherUser() {
        // Runs when the scope is left in any way, so later tests run as root again. A failure is
        // reported rather than thrown, as this is a destructor.
        if (isRoot && seteuid(0) != 0) ADD_FAILURE() << "Cannot read as root again";
    }
    // A copy would switch the user back when it is destroyed, while the first object is still in
    // use.
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

private:
    const bool isRoot;
};

TEST_F(OpenedCareer, AFileThatTheUserMayNotReadIsSaidToBeSo) {
    // Opened while everything can still be read, because the slot is searched below before the
    // career is opened again.
    Open();
    const fs::path coach = FileOf(DataContainer::PREFS_PLAYER);
    {
        const AnotherUser user(DataFolder::Get());
        // As root, this and the next line leave the file to an owner other than the test's user.
        // Without root the change of owner fails, and taking away the permissions is enough to
        // keep the user out.
        lchown(coach.c_str(), 0, 0);
        fs::permissions(coach, fs::perms::none);
        user.Begin();
        EXPECT_THAT(CareerDamage::FindInSlot(), ElementsAre(DataContainer::PREFS_PLAYER));
        EXPECT_EQ(CareerDamage::HarmOf(DataContainer::PREFS_PLAYER), CareerDamage::Harm::Forbidden);
        // The league is not among the keys just found, and still gets this answer. The kind of
        // harm therefore says something only for a key that FindInSlot has named.
        EXPECT_EQ(CareerDamage::HarmOf(DataContainer::PREFS_SEASON), CareerDamage::Harm::Unreadable);
        // The message does not offer the backup here, although there is one: the file may be
        // whole, and it is its owner that has to be looked at.
        EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(
                              HasSubstr("cannot be opened (PREFS_PLAYER may not be read by this user: check who owns "
                                        "the data folder). Nothing was changed.")));
    }
    // Comes after the block, when the first user is back, and makes the coach's file readable
    // again for whatever runs next.
    fs::permissions(coach, fs::perms::owner_read | fs::perms::owner_write);
    test::TakeLoggedErrors();
}

}  // namespace
}  // namespace torvek
