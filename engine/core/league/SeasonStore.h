#pragma once

#include <atomic>
#include <memory>
#include <typeinfo>

#include "platform/Task.h"

namespace torvek {

class IDataSaver;
class ScheduledSeason;
namespace serial {
class Record;
}

// Thrown when the slot holds the career of another sport than the one running.
class OtherSportSave final : public std::bad_cast {
public:
    const char* what() const noexcept override { return "The saved career belongs to another sport"; }
};

// What every sport's store does: it holds the season and the game in progress of the current slot, loads each on first
// use, and writes them back in an order that a killed process cannot spoil (see ScheduledSeason).
class SeasonStore : public TaskOwner {
public:
    static constexpr char PREFS_CURRENT_GAME[] = "PREFS_CURRENT_GAME";

    // A day whose results the standings have counted is written whatever `saveGameDays` says: they belong together.
    void SaveSeason(bool saveGameDays);
    Task<> SaveSeasonAsync(bool saveGameDays);

    // Forgets the season and the game. Nothing changes on disk.
    void RestartGame();

    std::shared_ptr<IDataSaver> DataSaver;
    std::atomic<bool> isCurrentGameSaveLocked = false;

protected:
    virtual ~SeasonStore() = default;

    // Ties a game that was just loaded to the season. False when the season has its result already.
    virtual bool Resume(serial::Record& game) = 0;

    std::shared_ptr<ScheduledSeason> LoadSeason();
    template <class SportSeason>
    std::shared_ptr<SportSeason> LoadSeasonOf() {
        const auto loaded = LoadSeason();
        auto own = std::dynamic_pointer_cast<SportSeason>(loaded);
        if (loaded && !own) throw OtherSportSave();
        return own;
    }
    void SetSeason(std::shared_ptr<ScheduledSeason> newSeason);
    std::shared_ptr<serial::Record> LoadGame();
    void SaveGame(std::shared_ptr<serial::Record> game);

private:
    std::shared_ptr<ScheduledSeason> SaveDays(bool saveGameDays);
    Task<> WriteGame();
    void DeleteGame();

    std::shared_ptr<ScheduledSeason> season;
    std::shared_ptr<serial::Record> currentGame;
};

}  // namespace torvek
