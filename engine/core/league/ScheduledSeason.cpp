/*
 * Keeps a season's schedule as a list of day ids, with the days themselves loaded through a small
 * cache. Lookups go through FindGameDayById, which on first load clears results that the season
 * has not counted, judged by currentDay and the teams marked as played today. Dropped schedules
 * move to a list of discarded ids, whose files are deleted in a separate step.
 */
#include "engine/core/league/ScheduledSeason.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek {

// The day is written with the next save of the season, before it, together with the rest of its schedule.
void ScheduledSeason::AddNewGameDay(std::shared_ptr<GameDay> gameDay) {
    // The cache comes first because it throws on a null day or a taken id; the id list is then
    // still unchanged.
    listGamedays.Add(gameDay);
    listGamedaysIds.push_back(gameDay->id);
    gameDay->PrepareForSave();
    hasUnsavedResults = true;
}

void ScheduledSeason::saveGamedays() {
    listGamedays.SaveChanged();
    // Reached when the save has succeeded; after an exception the results still count as unsaved.
    hasUnsavedResults = false;
}

void ScheduledSeason::DeleteAllGameDays() {
    // Changes to cached days that were not saved are dropped with them.
    listGamedays.Clear();
    listDiscardedGamedaysIds.insert(listDiscardedGamedaysIds.end(), listGamedaysIds.begin(), listGamedaysIds.end());
    listGamedaysIds.clear();
    listTeamIdsPlayedToday.clear();
}

// `ids` must be a copy, not the reference from DiscardedGameDayIds, because the loop removes
// entries from that very list. An id leaves the list before its file is deleted, so a failed
// deletion is logged and not repeated from here; DeleteUnlistedGameDays can still find the file
// later.
void ScheduledSeason::DeleteDiscardedGameDays(const std::vector<std::string>& ids) {
    for (const std::string& dayId : ids) {
        ListExtensions::RemoveFirst(listDiscardedGamedaysIds, dayId);
        try {
            DataContainer::Instance().deleteGameDay(dayId);
        } catch (const std::exception& error) {
            Logger::LogException(error);
        }
    }
}

void ScheduledSeason::DeleteUnlistedGameDays() {
    constexpr bool IN_SLOT = true;
    constexpr std::string_view PREFIX = DataContainer::PREFS_GAMEDAY;
    DataContainer& data = DataContainer::Instance();
    for (const std::string& key : data.GetDataSaver().ListSavedKeys(IN_SLOT)) {
        if (!key.starts_with(PREFIX)) continue;
        const std::string dayId = key.substr(PREFIX.size());
        // Discarded days are skipped as well: the stored season may still list them until its next
        // save.
        if (ListExtensions::Contains(listGamedaysIds, dayId) ||
            ListExtensions::Contains(listDiscardedGamedaysIds, dayId)) {
            continue;
        }
        try {
            data.deleteGameDay(dayId);
        } catch (const std::exception& error) {
            Logger::LogException(error);
        }
    }
}

void ScheduledSeason::restartSeason() {
    Season::restartSeason();
    listTeamIdsPlayedToday.clear();
    if (const auto host = ListExtensions::Sample(Teams())) LegendsContestCity = host->city;
}

std::shared_ptr<GameDay> ScheduledSeason::FindGameDay(int day) {
    // With more than 7 entries, the cache is saved and then emptied as a whole. A day obtained
    // earlier stays alive for its holder but is no longer the cached object, so later changes to
    // it would miss saveGamedays. Fetch days again instead of keeping them.
    if (listGamedays.Size() > MAX_CACHED_DAYS) {
        listGamedays.SaveChanged();
        listGamedays.Clear();
    }
    if (day >= std::ssize(listGamedaysIds)) return nullptr;
    return FindGameDayById(listGamedaysIds.at(day));
}

std::shared_ptr<GameDay> ScheduledSeason::FindGameDayById(const std::string& id) {
    // Asked before Get, which puts the day into the cache. A day already there may hold results
    // that were just played and must not be cleared.
    const bool wasCached = listGamedays.Contains(id);
    const auto gameDay = listGamedays.Get(id);
    if (gameDay && !wasCached) ClearUncountedResults(*gameDay);
    return gameDay;
}

std::shared_ptr<GameDay> ScheduledSeason::PeekGameDayById(const std::string& id) {
    // A day read straight from the store comes as it was written, uncounted results included, and
    // changes to it are not picked up by the cache.
    return listGamedays.Contains(id) ? listGamedays.Get(id) : DataContainer::Instance().getGameDay<GameDay>(id);
}

GameScoreList ScheduledSeason::GamesOfDay(int day) {
    const auto gameDay = FindGameDay(day);
    return gameDay ? listGamedays.gamesOf(*gameDay) : GameScoreList();
}

void ScheduledSeason::ClearUncountedResults(const GameDay& gameDay) {
    const int day = ListExtensions::IndexOf(listGamedaysIds, gameDay.id);
    // With currentDay at 12, day 11 is left alone, day 12 keeps the games whose home team is
    // marked as played, and day 13 loses all its results.
    if (day < currentDay) return;

    for (const auto& game : listGamedays.gamesOf(gameDay)) {
        // A score of 0 to 0 counts as not played.
        const bool hasResult = game->getHomeTeamScore() > 0 || game->getVisitorTeamScore() > 0;
        const bool isCounted = day == currentDay && HasPlayedToday(game->homeTeamId);
        if (hasResult && !isCounted) {
            ClearResult(*game);
            // Forgets the remembered text, so that the next save writes the cleared day over the
            // stored one.
            listGamedays.MarkChanged(gameDay.id);
        }
    }
}

bool ScheduledSeason::HasPlayedToday(std::string_view teamId) const {
    return ListExtensions::Contains(listTeamIdsPlayedToday, teamId);
}

void ScheduledSeason::MarkPlayedToday(const std::string& teamId) {
    if (!HasPlayedToday(teamId)) listTeamIdsPlayedToday.push_back(teamId);
    hasUnsavedResults = true;
}

void ScheduledSeason::MoveToDay(int day) {
    currentDay = day;
    hasToFinishDay = false;
    // The marks belong to the day just left. If they stayed, uncounted results of the new day
    // would pass as counted.
    listTeamIdsPlayedToday.clear();
}

}  // namespace torvek
