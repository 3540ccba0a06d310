// What all save slots share: their list, the promo codes and the global profile.
#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek {

// A list that a sync tool removed, or that a kill cut off while a damaged one was mended, would hide every career, and
// the next new one would be listed alone: the slots on disk are the list then, as a damaged list is rebuilt.
std::optional<std::vector<GameSaveMetadata>> DataContainer::GetListGameSaves() {
    auto saves = GetDataSaver().Load<std::vector<GameSaveMetadata>>(PREFS_GAME_SAVES, GLOBAL);
    if (saves) return saves;
    const std::vector<std::string> ids = GetDataSaver().ListSlotIds();
    if (ids.empty()) return std::nullopt;
    return std::vector<GameSaveMetadata>(ids.begin(), ids.end());
}

// Only a load as what the key holds finds a save of another type in its place; the store remembers the failure.
// What the bytes alone show is not loaded again, which would only log the damage once more.
//
// Only the files of the keys that the stored keys list are judged, each as what its key holds. Any other file of the
// folder is no concern of this program's: one of a room that it leaves out, or of a later version, whose classes it
// may not know. That file is left as it is, neither damaged nor set aside.
std::vector<std::string> DataContainer::FindDamagedGlobalSaves() {
    IDataSaver& saver = GetDataSaver();
    const std::vector<std::string> damaged = saver.FindDamagedKeys(GLOBAL);
    const auto probe = [&](const char* key, auto load) {
        if (!ListExtensions::Contains(damaged, key)) load();
    };
    probe(PREFS_GAME_SAVES, [&] { GetListGameSaves(); });
    probe(PREFS_LAST_GAME_SAVE, [&] { GetLastGameSaveId(); });
    probe(PREFS_PROMO_CODES, [&] { GetUsedPromoCodes(); });
    probe(PREFS_PLAYER_GLOBAL, [&] { saver.Load<GlobalPlayerProfile>(PREFS_PLAYER_GLOBAL, GLOBAL); });

    std::vector<std::string> judged = saver.FindDamagedKeys(GLOBAL);
    if (const auto keys = saver.GetStoredKeys()) {
        std::erase_if(judged, [&](const std::string& key) { return !keys->ListedAs(key, GLOBAL); });
    }
    return judged;
}

void DataContainer::MendGlobalSaves() {
    IDataSaver& saver = GetDataSaver();
    const std::vector<std::string> damaged = FindDamagedGlobalSaves();
    for (const std::string& key : damaged) {
        saver.CountAsDamaged(key, GLOBAL);  // which keeps its file aside
        saver.Delete(key, GLOBAL);
    }
    if (!ListExtensions::Contains(damaged, PREFS_GAME_SAVES)) return;

    const std::vector<std::string> ids = saver.ListSlotIds();
    saver.Save(PREFS_GAME_SAVES, std::vector<GameSaveMetadata>(ids.begin(), ids.end()), GLOBAL);
}

std::string DataContainer::AddNewSave() {
    const std::string gameId = RandomExtension::GenerateId();
    auto saves = GetListGameSaves().value_or(std::vector<GameSaveMetadata>());
    saves.emplace_back(gameId);
    GetDataSaver().Save(PREFS_GAME_SAVES, saves, GLOBAL);
    SetGameSaveId(gameId);
    return gameId;
}

void DataContainer::SetGameSaveId(const std::string& gameId) {
    GetDataSaver().SetCurrentGameId(gameId);
    GetDataSaver().Save(PREFS_LAST_GAME_SAVE, gameId, GLOBAL);
}

std::string DataContainer::GetLastGameSaveId() {
    return GetDataSaver().Load<std::string>(PREFS_LAST_GAME_SAVE, GLOBAL).value_or("");
}

void DataContainer::UpdateGameSaveMetadata(std::string_view gameSaveId, const Season& season, const SportsTeam& team) {
    auto saves = GetListGameSaves();
    if (!saves) return;
    const auto save = std::ranges::find(*saves, gameSaveId, &GameSaveMetadata::GameId);
    if (save == saves->end()) return;

    save->TeamLogo = team.logo;
    save->TeamName = team.teamCompleteName();
    save->SeasonDay = season.currentDay;
    save->IsHardMode = season.isHardMode;
    save->IsExtremeMode = season.isExtremeMode;
    GetDataSaver().Save(PREFS_GAME_SAVES, *saves, GLOBAL);
}

Task<> DataContainer::DeleteGameSave(GameSaveMetadata gameSave) {
    auto saves = GetListGameSaves();
    if (!saves) co_return;

    // This comes first so that, whatever fails, "Continue" never leads to a career that is no longer listed.
    if (GetLastGameSaveId() == gameSave.GameId) GetDataSaver().Delete(PREFS_LAST_GAME_SAVE, GLOBAL);

    std::erase_if(*saves, [&](const GameSaveMetadata& save) { return save.GameId == gameSave.GameId; });
    const Task<> saving = GetDataSaver().SaveAsync(PREFS_GAME_SAVES, *saves, GLOBAL);
    co_await saving;
}

std::vector<std::string> DataContainer::GetUsedPromoCodes() {
    using Codes = std::vector<std::string>;
    return GetDataSaver().Load<Codes>(PREFS_PROMO_CODES, GLOBAL).value_or(Codes());
}

bool DataContainer::HasUsedPromoCode(std::string_view code) {
    return ListExtensions::Contains(GetUsedPromoCodes(), code);
}

Task<> DataContainer::UsePromoCode(std::string usedCode) {
    std::vector<std::string> codes = GetUsedPromoCodes();
    codes.push_back(std::move(usedCode));
    return GetDataSaver().SaveAsync(PREFS_PROMO_CODES, codes, GLOBAL);
}

std::shared_ptr<GlobalPlayerProfile> DataContainer::GetGlobalPlayerProfile() {
    if (!globalPlayerProfile)
        globalPlayerProfile = GetDataSaver().Load<GlobalPlayerProfile>(PREFS_PLAYER_GLOBAL, GLOBAL);
    if (!globalPlayerProfile) globalPlayerProfile = std::make_shared<GlobalPlayerProfile>();
    return globalPlayerProfile;
}

// A profile that was never loaded has not changed, and saving none would delete it.
void DataContainer::SaveGlobalPlayerProfile() {
    if (globalPlayerProfile) GetDataSaver().Save(PREFS_PLAYER_GLOBAL, globalPlayerProfile, GLOBAL);
}

void DataContainer::SaveGlobalPlayerProfile(std::shared_ptr<GlobalPlayerProfile> globalPlayer) {
    globalPlayerProfile = std::move(globalPlayer);
    SaveGlobalPlayerProfile();
}

}  // namespace torvek
