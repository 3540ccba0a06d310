/*
 * Checks the table of save keys against careers kept as test data, and then checks that opening a
 * career uses the types in that table. The first test walks over the kept files and asks whether
 * the type written in each is one that its key allows. The second puts a readable file under
 * another key's name and expects the opening to be refused, with that key named and the planted
 * bytes left in place.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/career/CareerDamage.h"
#include "engine/career/CareerKeys.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/franchise/stadium/StadiumContainer.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const fs::path CORPUS = TORVEK_CORPUS_FOLDER;

struct Sport {
    const char* prefix;  // of its careers in the corpus
    GameType type;
};
// A career's folder name starts with its sport, as in "basketball-playoffs", and no prefix here is
// the start of another, so the order does not matter.
constexpr Sport SPORTS[] = {
    {"basketball", GameType::Basketball}, {"baseball", GameType::Baseball}, {"football", GameType::Football}};

// The table names every file that the kept careers hold, each as the type that it holds: none is taken for damage.
TEST(CareerKeys, ListEveryFileOfTheKeptCareersAsWhatItHolds) {
    int files = 0;
    for (const auto& career : fs::directory_iterator(CORPUS)) {
        if (!career.is_directory()) continue;
        const std::string name = career.path().filename().string();
        const auto sport =
            std::ranges::find_if(SPORTS, [&](const Sport& sport) { return name.starts_with(sport.prefix); });
        ASSERT_NE(sport, std::end(SPORTS)) << name;
        const auto keys = CareerKeys::Of(sport->type);
        for (const auto& entry : fs::recursive_directory_iterator(career.path())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".binary") continue;
            const std::string key = entry.path().stem().string();
            // The same key can be looked up in two places: files directly in the folder "Save" are
            // outside a slot, and the others are taken as part of one.
            const bool inSlot = entry.path().parent_path().filename() != "Save";
            const auto* types = keys->TypesOf(key, inSlot);
            ASSERT_TRUE(types) << name << ": " << key << " is not listed";
            // A key may allow several types, so it is enough that the type at the root of the file
            // is among them.
            EXPECT_THAT(*types, testing::Contains(serial::WrittenRootType(Files::Read(entry.path()))))
                << name << ": " << key;
            ++files;
        }
    }
    // Without a lower limit, an empty corpus would pass with nothing checked.
    EXPECT_GT(files, 500);
}

// Another key's file in the place of a key that the career loads only later, or never on its own, is damage as soon
// as the career is opened, and nothing is written over it.
TEST(CareerKeys, AnotherKeysFileInAnyPlaceOfTheSlotIsDamageWhenTheCareerOpens) {
    const fs::path kept = CORPUS / "basketball-playoffs";
    // The slot's folder is named differently in each career, so it is found as the entry beside
    // "Save".
    const std::string slotName = [&] {
        for (const auto& entry : fs::directory_iterator(kept / "KTZ20")) {
            if (entry.path().filename() != "Save") return entry.path().filename().string();
        }
        return std::string();
    }();
    const fs::path slot = DataFolder::Get() / "KTZ20" / slotName;
    // Which day this finds depends on the order in which the folder is listed. Any day will do, as
    // long as its key comes from a file that is there.
    const std::string day = [&] {
        for (const auto& entry : fs::directory_iterator(kept / "KTZ20" / slotName)) {
            if (entry.path().filename().string().starts_with(DataContainer::PREFS_GAMEDAY))
                return entry.path().stem().string();
        }
        return std::string();
    }();

    for (const std::string& key :
         {std::string(StadiumContainer::PREFS_STADIUMS), std::string(DataContainer::PREFS_TRADE_OFFERS), day}) {
        SCOPED_TRACE(key);
        // Each key gets a new copy of the career, or the file planted for the last key would be
        // reported too.
        fs::remove_all(DataFolder::Get());
        fs::copy(kept, DataFolder::Get(), fs::copy_options::recursive);
        // The coach's file is whole and can be read, so nothing but its type tells that it is in
        // the wrong place.
        fs::copy_file(slot / "PREFS_PLAYER.binary", slot / (key + ".binary"), fs::copy_options::overwrite_existing);
        const std::string planted = Files::Read(slot / (key + ".binary"));

        EXPECT_THAT([] { Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("(" + key + " cannot be read)")));
        EXPECT_THAT(CareerDamage::FindInSlot(), ElementsAre(key));
        EXPECT_EQ(Files::Read(slot / (key + ".binary")), planted);
        // Setting the file aside under another name would also be a change to the career.
        EXPECT_FALSE(fs::exists(slot / (key + ".binary.unreadable")));
        test::TakeLoggedErrors();
    }
}

}  // namespace
}  // namespace torvek
