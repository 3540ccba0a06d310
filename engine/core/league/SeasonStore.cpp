#include "engine/core/league/SeasonStore.h"

#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/Require.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr bool IN_SLOT = true;

}  // namespace

std::shared_ptr<ScheduledSeason> SeasonStore::LoadSeason() {
    if (!season) season = Require(DataSaver, "save store").Load<ScheduledSeason>(DataContainer::PREFS_SEASON, IN_SLOT);
    return season;
}

void SeasonStore::SetSeason(std::shared_ptr<ScheduledSeason> newSeason) {
    if (newSeason != season) currentGame.reset();  // it is played by the other season's teams
    season = std::move(newSeason);
}

// Without a season this throws, since saving none would delete a career that merely failed to load.
std::shared_ptr<ScheduledSeason> SeasonStore::SaveDays(bool saveGameDays) {
    const auto saved = LoadSeason();
    if (Require(saved, "season").HasUnsavedResults() || saveGameDays) saved->saveGamedays();
    return saved;
}

void SeasonStore::SaveSeason(bool saveGameDays) {
    const auto saved = SaveDays(saveGameDays);
    const std::vector<std::string> discardedDays = saved->DiscardedGameDayIds();
    Require(DataSaver, "save store").Save(DataContainer::PREFS_SEASON, saved, IN_SLOT);
    saved->DeleteDiscardedGameDays(discardedDays);
}

Task<> SeasonStore::SaveSeasonAsync(bool saveGameDays) {
    const auto saved = SaveDays(saveGameDays);
    const std::vector<std::string> discardedDays = saved->DiscardedGameDayIds();
    const Task<> write = Require(DataSaver, "save store").SaveAsync(DataContainer::PREFS_SEASON, saved, IN_SLOT);
    co_await write;
    if (!discardedDays.empty() && saved == season) saved->DeleteDiscardedGameDays(discardedDays);
}

std::shared_ptr<serial::Record> SeasonStore::LoadGame() {
    if (currentGame) return currentGame;

    const auto game = DataContainer::Instance().GetDataSaver().Load<serial::Record>(PREFS_CURRENT_GAME, IN_SLOT);
    if (!game) return nullptr;
    if (Resume(*game)) currentGame = game;
    return currentGame;
}

void SeasonStore::SaveGame(std::shared_ptr<serial::Record> game) {
    currentGame = std::move(game);
    if (!currentGame) return DeleteGame();

    // The live game asks after every action, so a request that meets a running write is dropped.
    if (!isCurrentGameSaveLocked.exchange(true)) WriteGame();
}

Task<> SeasonStore::WriteGame() {
    try {
        const Task<> write =
            DataContainer::Instance().GetDataSaver().SaveAsync(PREFS_CURRENT_GAME, currentGame, IN_SLOT);
        co_await write;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    isCurrentGameSaveLocked = false;
}

// The day's worker calls this too, so it makes no task. The store keeps it behind any running write.
void SeasonStore::DeleteGame() {
    try {
        DataContainer::Instance().GetDataSaver().Delete(PREFS_CURRENT_GAME, IN_SLOT);
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    isCurrentGameSaveLocked = false;
}

void SeasonStore::RestartGame() {
    season.reset();
    currentGame.reset();
    isCurrentGameSaveLocked = false;
}

}  // namespace torvek
