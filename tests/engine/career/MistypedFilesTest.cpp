// A file that is whole as a stream and holds a value of another type than its field, wherever in the slot it lies, is
// damage as soon as the career opens: nothing is played over it, and its sound copy in the backup stays.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/CareerDamage.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/stadium/StadiumContainer.h"
#include "engine/narrative/feed/BasePersonaEngine.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"
#include "platform/DataFolder.h"
#include "platform/Entropy.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Mistype.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const fs::path KEPT = fs::path(TORVEK_CORPUS_FOLDER) / "basketball-game";  // a game in progress, at half time

fs::path SlotIn(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data / "KTZ20")) {
        if (entry.path().filename() != "Save") return entry.path();
    }
    return {};
}

// The kept career, in the data folder, with a backup that is the same as the slot.
fs::path CopyKeptCareer() {
    fs::remove_all(DataFolder::Get());
    fs::copy(KEPT, DataFolder::Get(), fs::copy_options::recursive);
    const fs::path slot = SlotIn(DataFolder::Get());
    fs::copy(slot, slot.string() + "_bck", fs::copy_options::recursive);
    return slot;
}

std::map<fs::path, std::string> EveryFile() {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder::Get())) {
        if (entry.is_regular_file())
            files.emplace(entry.path().lexically_relative(DataFolder::Get()), Files::Read(entry.path()));
    }
    return files;
}

// Written, deleted or added since.
std::vector<fs::path> ChangedSince(const std::map<fs::path, std::string>& before) {
    const auto now = EveryFile();
    std::vector<fs::path> changed;
    for (const auto& [path, bytes] : before) {
        if (!now.contains(path) || now.at(path) != bytes) changed.push_back(path);
    }
    for (const auto& [path, bytes] : now) {
        if (!before.contains(path)) changed.push_back(path);
    }
    return changed;
}

std::unique_ptr<Autopilot> Open() {
    return Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>());
}

enum class Day { None, Past, Today, Future };

struct Mistyped {
    const char* key;  // or the day whose file it is
    Day day;
    const char* className;
    const char* member;
};

constexpr char GAME_SCORE[] = "TorvekEngine20.Models.BasketballGameScore";

const Mistyped CASES[] = {
    {StadiumContainer::PREFS_STADIUMS, Day::None, "TorvekEngine20.Models.Stadium.Stadium", "Size"},
    {BasePostmanEngine::PREFS_POSTMAN, Day::None, "TorvekEngine20.Models.PostmanMessage", "IsRead"},
    {BasePersonaEngine::PREFS_PERSONA, Day::None, "TorvekEngine20.Models.PersonaMessage", "HasKelvarArticle"},
    {UniversityEngine::PREFS_UNIVERSITIES, Day::None, "TorvekEngine20.Models.UniversityData", "CoachYearAtUniversity"},
    {ChallengesEngine::PREFS_CHALLENGES, Day::None, "TorvekEngine20.Models.Challenge", "IsDaily"},
    {DataContainer::PREFS_TRADE_OFFERS, Day::None, "TorvekEngine20.Models.TradeOffer", "proposingTeamOffersPick"},
    {"a past day", Day::Past, GAME_SCORE, "finalHomeTeamScore"},
    {"today", Day::Today, GAME_SCORE, "finalHomeTeamScore"},
    {"a future day", Day::Future, GAME_SCORE, "finalHomeTeamScore"},
    {SeasonStore::PREFS_CURRENT_GAME, Day::None, "TorvekEngine20.Models.BasketballGame", "HomeTeamScore"},
};

// The key of the file that holds the day, as the kept league's schedule gives it.
std::string KeyOf(const Mistyped& mistyped, const fs::path& slot) {
    if (mistyped.day == Day::None) return mistyped.key;
    const auto season =
        serial::FromBinary<std::shared_ptr<BasketballSeason>>(Files::Read(slot / "PREFS_SEASON.binary"));
    const int today = season->currentDay;
    const int day = mistyped.day == Day::Past ? today - 1 : mistyped.day == Day::Today ? today : today + 1;
    return DataContainer::PREFS_GAMEDAY + season->listGamedaysIds.at(day);
}

TEST(MistypedFiles, AreDamageWhenTheCareerOpensAndNothingIsWrittenNorBackedUpOverThem) {
    for (const Mistyped& mistyped : CASES) {
        SCOPED_TRACE(mistyped.key);
        const fs::path slot = CopyKeptCareer();
        const std::string key = KeyOf(mistyped, slot);
        const fs::path file = slot / (key + ".binary");
        const std::string damaged = test::Mistype(Files::Read(file), mistyped.className, mistyped.member);
        Files::WriteAtomically(file, damaged);
        const auto before = EveryFile();

        EXPECT_THAT([] { Open(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("(" + key + " cannot be read)")));
        EXPECT_THAT(CareerDamage::FindInSlot(), ElementsAre(key));
        EXPECT_THROW(DataContainer::Instance().GetDataSaver().CopySaveFolder(), std::runtime_error);
        EXPECT_THAT(ChangedSince(before), testing::IsEmpty());

        // The season cannot go on past a day that it has lost; without anything else, it plays on.
        const bool isVital = mistyped.day == Day::Today || mistyped.day == Day::Future;
        EXPECT_EQ(CareerDamage::IsVital(key), isVital);
        if (isVital) continue;
        CareerDamage::PlayOnWithout();
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Files::Read(file.string() + ".unreadable"), damaged);
        EXPECT_THAT(CareerDamage::FindInSlot(), testing::IsEmpty());
        const auto pilot = Open();
        const int day = Require(BasketballDataContainer::Instance().GetSeason(), "season").currentDay;
        pilot->PlayUntil([&](const Season& season) { return season.currentDay == day + 1; });
    }
}

struct Outcome {
    int homeScore;
    int visitorScore;
    std::uint32_t nextDraw;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.homeScore << "-" << outcome.visitorScore << ", then " << outcome.nextDraw;
}

// The check reads the game in progress too, and must leave the career's dice as they were.
Outcome FinishKeptGame(int extraChecks) {
    CopyKeptCareer();
    Entropy::Seed(1);
    const auto pilot = Open();
    for (int i = 0; i < extraChecks; ++i) EXPECT_THAT(CareerDamage::FindInSlot(), testing::IsEmpty());
    auto& league = Require(BasketballDataContainer::Instance().GetSeason(), "season");
    const auto game = CoachGame::StartOrResume(league, GameSettings());
    pilot->Step();
    return {game->HomeTeamScore, game->VisitorTeamScore, Entropy::Next()};
}

TEST(MistypedFiles, TheSearchForThemMovesNoDiceOfTheCareer) {
    const Outcome once = FinishKeptGame(0);
    EXPECT_EQ(FinishKeptGame(3), once);
}

}  // namespace
}  // namespace torvek
