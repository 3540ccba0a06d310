/*
 * Loads the saga maps from a resource folder and answers questions about their levels and stars.
 * Instance builds one shared list on first use, through RefreshMaps, which leaves the maps in
 * order of Id. The maps themselves hold no progress: what a player has unlocked or earned is
 * passed in and looked up by the map's Id.
 */
#include "online/saga/MpSagaMap.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"
#include "platform/Resources.h"
#include "platform/serial/Visitor.h"

namespace torvek {

namespace {

// The member is built before the constructor's body runs, so RefreshMaps fills a finished object
// and Instance returns a list that is already loaded.
struct ShippedMaps {
    ShippedMaps() { maps.RefreshMaps(); }
    MpSagaMaps maps;
};

}  // namespace

// Reads the file anew on each call, so every caller owns a separate team and can change it freely.
// Null when the level names no file.
std::shared_ptr<BasketballTeam> MpSagaMapLevel::GetTeam() const {
    if (TeamJsonFile.empty()) return nullptr;
    return std::make_shared<BasketballTeam>(JsonConverter::FromResFile<BasketballTeam>(TeamJsonFile));
}

std::string MpSagaMapLevel::GetCompleteTeamName() const {
    return "The " + TeamCity + " " + TeamName;
}

void MpSagaMapLevel::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("GameConfig", GameConfig);
    field("TeamCity", TeamCity);
    field("TeamName", TeamName);
    field("TeamLogo", TeamLogo);
    field("TeamColor", TeamColor);
    field("BestofSeries", BestofSeries);
    field("TeamJsonFile", TeamJsonFile);
    field("CanDropReward", CanDropReward);
    field("ProbabilityToDropReward", ProbabilityToDropReward);
    field("ListItemsIdToDrop", ListItemsIdToDrop);
}

// Without a saga progression every map is locked. A progression of 3 unlocks the maps with an Id
// up to 3.
bool MpSagaMap::IsUnlocked(const GlobalPlayerProfile& globalPlayerProfile) const {
    return globalPlayerProfile.SagaProgression && globalPlayerProfile.SagaProgression->CurrentSagaMapProgression >= Id;
}

// The pointer leads into ListLevels and ends with it; null when no level has the id.
const MpSagaMapLevel* MpSagaMap::GetLevelById(int id) const {
    const auto found = std::ranges::find(ListLevels, id, &MpSagaMapLevel::Id);
    return found != ListLevels.end() ? &*found : nullptr;
}

// A copy, empty for a map that the progression has no entry for, which GetStars then sums to 0.
std::vector<int> MpSagaMap::GetLevelStars(const SagaProgression& progression) const {
    const auto found = progression.MapSagaIdAndStars.find(Id);
    return found != progression.MapSagaIdAndStars.end() ? found->second : std::vector<int>{};
}

int MpSagaMap::GetStars(const SagaProgression& progression) const {
    const std::vector<int> stars = GetLevelStars(progression);
    return std::accumulate(stars.begin(), stars.end(), 0);
}

// Counts the levels of the map and not the stored stars, so it is the same for every player: 10
// levels give ten times MAX_STARS.
int MpSagaMap::GetMaxStars() const {
    return static_cast<int>(ListLevels.size()) * SagaProgression::MAX_STARS;
}

void MpSagaMap::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("Logo", Logo);
    field("MainColor", MainColor);
    field("BackgroundColor", BackgroundColor);
    field("LevelReward", LevelReward);
    field("BossReward", BossReward);
    field("ListLevels", ListLevels);
}

const MpSagaMaps& MpSagaMaps::Instance() {
    return ProcessWide<ShippedMaps>().maps;
}

// RefreshMaps replaces the list that this pointer leads into, so a pointer must not be kept across
// it.
const MpSagaMap* MpSagaMaps::GetMapById(int id) const {
    const auto found = std::ranges::find(ListMaps, id, &MpSagaMap::Id);
    return found != ListMaps.end() ? &*found : nullptr;
}

void MpSagaMaps::RefreshMaps() {
    // A sport's own file of a name hides the shared one, as everywhere in the assets.
    std::set<std::string> names;
    const Resources::Listing listing = Resources::List(FOLDER);
    for (const auto* files : {&listing.shared, &listing.ofSport}) {
        for (const std::filesystem::path& file : *files) {
            // The set keeps a name found in both listings once, so its map is loaded once. The
            // extension goes because FromResFile is given paths without it; files of other types
            // are skipped.
            if (file.extension() == ".json") names.insert(file.stem().string());
        }
    }
    // Makes a repeated call replace the maps instead of adding them a second time.
    ListMaps.clear();
    for (const std::string& name : names) {
        ListMaps.push_back(JsonConverter::FromResFile<MpSagaMap>(std::string(FOLDER) + "/" + name));
    }
    // The names come in text order, where "10" precedes "2", so the maps are put in order of Id.
    // Maps with equal Ids keep their name order, and GetMapById finds the first.
    std::ranges::stable_sort(ListMaps, {}, &MpSagaMap::Id);
}

}  // namespace torvek
