#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/league/GameDayCache.h"
#include "engine/core/model/GameDay.h"
#include "engine/core/model/Season.h"

namespace torvek {

// A season together with its schedule, whose days are files of their own. The process may die between any two writes,
// so the season's file alone says what has happened:
//  - days are written before the season, and a stored result that the stored season has not counted is played again;
//  - the days of an old schedule are deleted only after a season that no longer lists them has been written.
class ScheduledSeason : public Season, public IGameDayCreator {
public:
    static constexpr std::size_t MAX_CACHED_DAYS = 7;

    void AddNewGameDay(std::shared_ptr<GameDay> gameDay) override;
    void saveGamedays() override;

    // Empties the schedule. The files go with the next save of the season.
    void DeleteAllGameDays();

    // None for a day that is not in the schedule.
    GameScoreList GamesOfDay(int day);

    // Whether the standings hold this team's game of the current day.
    bool HasPlayedToday(std::string_view teamId) const;

    // For the store. New days count as unsaved results: they are written with the next save of the season.
    bool HasUnsavedResults() const { return hasUnsavedResults; }
    const std::vector<std::string>& DiscardedGameDayIds() const { return listDiscardedGamedaysIds; }
    void DeleteDiscardedGameDays(const std::vector<std::string>& ids);

    // Deletes the day files of the slot that this season neither lists nor is about to delete: those written for a
    // schedule whose season never reached the disk, as when the process died in between.
    void DeleteUnlistedGameDays();

    void restartSeason() override;

protected:
    explicit ScheduledSeason(GameDayCache::GamesOf gamesOf) : listGamedays(gamesOf) {}

    // Makes a played game a scheduled one again.
    virtual void ClearResult(GameScore& gameScore) const = 0;

    std::shared_ptr<GameDay> FindGameDay(int day);  // null past the schedule's end
    std::shared_ptr<GameDay> FindGameDayById(const std::string& id);
    std::shared_ptr<GameDay> PeekGameDayById(const std::string& id);  // without caching it

    void MarkPlayedToday(const std::string& teamId);
    void MoveToDay(int day);

    std::vector<std::string> listTeamIdsPlayedToday;  // a sport saves it after its own fields

private:
    void ClearUncountedResults(const GameDay& gameDay);

    GameDayCache listGamedays;
    std::vector<std::string> listDiscardedGamedaysIds;
    bool hasUnsavedResults = false;
};

}  // namespace torvek
