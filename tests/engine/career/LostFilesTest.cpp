// The backup is the witness of what the career had: a file that it holds and the slot has lost is damage, unless the
// game itself removes that key in play, and no backup is made that holds fewer of the career's files.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/CareerDamage.h"
#include "engine/career/CareerKeys.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/stadium/StadiumContainer.h"
#include "engine/narrative/articles/BaseKelvarEngine.h"
#include "engine/narrative/feed/BasePersonaEngine.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Contents = std::map<fs::path, std::string>;

const fs::path KEPT = fs::path(TORVEK_CORPUS_FOLDER) / "basketball-game";  // day 20, a game in progress

struct Career {
    fs::path slot;
    fs::path backup;

    fs::path FileOf(const std::string& key) const { return slot / (key + ".binary"); }
};

// The kept career with a backup as Continue makes it.
Career CopyKeptCareer() {
    fs::remove_all(DataFolder::Get());
    fs::copy(KEPT, DataFolder::Get(), fs::copy_options::recursive);
    Career career;
    for (const auto& entry : fs::directory_iterator(DataFolder::Get() / "KTZ20")) {
        if (entry.path().filename() != "Save") career.slot = entry.path();
    }
    career.backup = Files::WithEnding(career.slot, "_bck");
    fs::copy(career.slot, career.backup);
    return career;
}

Contents FilesBelow(const fs::path& folder) {
    Contents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) contents[entry.path().lexically_relative(folder)] = Files::Read(entry.path());
    }
    return contents;
}

void Open() {
    Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>());
}

std::shared_ptr<BasketballSeason> KeptLeague(const Career& career) {
    return serial::FromBinary<std::shared_ptr<BasketballSeason>>(
        Files::Read(career.FileOf(DataContainer::PREFS_SEASON)));
}

std::string DayKey(const Career& career, int dayFromToday) {
    const auto season = KeptLeague(career);
    return DataContainer::PREFS_GAMEDAY + season->listGamedaysIds.at(season->currentDay + dayFromToday);
}

std::string AnArticle(const Career& career) {
    for (const auto& entry : fs::directory_iterator(career.slot)) {
        if (entry.path().stem().string().starts_with(BaseKelvarEngine::KEY_PREFIX)) return entry.path().stem();
    }
    return {};
}

// Each kind of file that the slot holds, lost in turn. Only the game in progress is the game's to remove.
TEST(LostFiles, EachKeptFileThatTheSlotLosesIsDamageAndTheBackupStaysAsItWas) {
    const struct {
        const char* name;
        std::function<std::string(const Career&)> key;
        bool isKept;
    } cases[] = {
        {"coach", [](const Career&) { return DataContainer::PREFS_PLAYER; }, true},
        {"league", [](const Career&) { return DataContainer::PREFS_SEASON; }, true},
        {"farm team", [](const Career&) { return DataContainer::PREFS_MINOR_TEAM; }, true},
        {"challenges", [](const Career&) { return ChallengesEngine::PREFS_CHALLENGES; }, true},
        {"inbox", [](const Career&) { return BasePostmanEngine::PREFS_POSTMAN; }, true},
        {"feed", [](const Career&) { return BasePersonaEngine::PREFS_PERSONA; }, true},
        {"stadiums", [](const Career&) { return StadiumContainer::PREFS_STADIUMS; }, true},
        {"trade offers", [](const Career&) { return DataContainer::PREFS_TRADE_OFFERS; }, true},
        {"colleges", [](const Career&) { return UniversityEngine::PREFS_UNIVERSITIES; }, true},
        {"an article", AnArticle, true},
        {"a played day", [](const Career& career) { return DayKey(career, -1); }, true},
        {"the first day", [](const Career& career) { return DayKey(career, -KeptLeague(career)->currentDay); }, true},
        {"today", [](const Career& career) { return DayKey(career, 0); }, true},
        {"the game in progress", [](const Career&) { return SeasonStore::PREFS_CURRENT_GAME; }, false},
    };
    for (const auto& lost : cases) {
        SCOPED_TRACE(lost.name);
        const Career career = CopyKeptCareer();
        const std::string key = lost.key(career);
        ASSERT_TRUE(fs::remove(career.FileOf(key))) << key;
        const Contents backup = FilesBelow(career.backup);
        const Contents before = FilesBelow(DataFolder::Get());

        if (!lost.isKept) {
            EXPECT_NO_THROW(Open());
            EXPECT_THAT(CareerDamage::FindInSlot(), IsEmpty());
            continue;
        }
        EXPECT_THAT(Open, ThrowsMessage<std::runtime_error>(HasSubstr(key + " is missing")));
        EXPECT_THAT(CareerDamage::FindInSlot(), Contains(key));
        EXPECT_EQ(CareerDamage::HarmOf(key), CareerDamage::Harm::Missing);
        EXPECT_TRUE(CareerDamage::CanRestoreBackup());
        EXPECT_THROW(DataContainer::Instance().GetDataSaver().CopySaveFolder(), std::runtime_error);
        EXPECT_EQ(FilesBelow(DataFolder::Get()), before);
        EXPECT_EQ(FilesBelow(career.backup), backup);
        test::TakeLoggedErrors();
    }
}

// What the game removes itself as it plays is no loss: the draft class once the draft is over, and the days of a
// season that the league no longer lists.
TEST(LostFiles, WhatTheGameRemovesInPlayIsNoLoss) {
    const Career career = CopyKeptCareer();
    const std::string someDay = Files::Read(career.FileOf(DayKey(career, -1)));
    Files::WriteAtomically(career.backup / (std::string(DataContainer::PREFS_GAMEDAY) + "lastyear.binary"), someDay);
    fs::copy_file(career.FileOf(DataContainer::PREFS_TRADE_OFFERS), career.backup / "PREFS_DRAFT.binary");
    EXPECT_NO_THROW(Open());
    EXPECT_THAT(CareerDamage::FindInSlot(), IsEmpty());
    EXPECT_NO_THROW(DataContainer::Instance().GetDataSaver().CopySaveFolder());
    EXPECT_FALSE(fs::exists(career.backup / "PREFS_DRAFT.binary"));

    for (const CareerKeys::RemovedInPlay& removed : CareerKeys::KeysRemovedInPlay()) {
        EXPECT_FALSE(removed.why.empty()) << removed.key;
    }
}

// Played on without it, the lost file stays given up, but the backup that holds it is not replaced until the slot
// holds it again; then Continue backs up as ever.
TEST(LostFiles, AContinueThatWouldMakeASmallerBackupDoesNot) {
    const Career career = CopyKeptCareer();
    const std::string lost = StadiumContainer::PREFS_STADIUMS;
    fs::remove(career.FileOf(lost));
    const Contents backup = FilesBelow(career.backup);
    EXPECT_ANY_THROW(Open());
    test::TakeLoggedErrors();

    CareerDamage::PlayOnWithout();
    EXPECT_NO_THROW(Open());
    EXPECT_THAT(CareerDamage::FindInSlot(), IsEmpty());
    IDataSaver& store = DataContainer::Instance().GetDataSaver();
    EXPECT_THAT(CareerDamage::FindLostOf(store), testing::ElementsAre(lost));
    EXPECT_THAT([&] { store.CopySaveFolder(); }, ThrowsMessage<std::runtime_error>(HasSubstr(lost)));
    EXPECT_EQ(FilesBelow(career.backup), backup);

    StadiumContainer().SaveListStadiums();
    ASSERT_TRUE(fs::exists(career.FileOf(lost)));
    EXPECT_THAT(CareerDamage::FindLostOf(store), IsEmpty());
    EXPECT_NO_THROW(store.CopySaveFolder());
    EXPECT_EQ(Files::Read(career.backup / (lost + ".binary")), Files::Read(career.FileOf(lost)));
}

}  // namespace
}  // namespace torvek
