// Finishing a day, and the saves.
#include <exception>

#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "platform/CareerLoan.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// The lambda holds both shared pointers by value, so season and sender live as long as the work
// does, whatever the caller lets go of.
Task<> PlayDayOnWorker(std::shared_ptr<Season> season, std::shared_ptr<IAnalyticsSender> analyticsSender) {
    return RunWithCareer([season, analyticsSender] {
        IAnalyticsSender& analytics = Require(analyticsSender, "analytics sender");
        // The stadiums are booked from season.currentDay, so this comes before the call that
        // finishes that day.
        TorvekEngine::manageStadiums(Require(season, "season"), analytics);
        SportWiring::Current().FinishCurrentGameDay(analytics);
        SportWiring::Current().DiscardCurrentGame();
    });
}

void UpdateSlotSummary(const Season& season) {
    DataContainer& data = DataContainer::Instance();
    const auto coachTeam = season.getTeamById(data.getPlayerTeamId());
    data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, Require(coachTeam, "coach's team"));
}

}  // namespace

Task<> TorvekEngine::FinishGameDay(std::shared_ptr<Season> season, std::shared_ptr<IAnalyticsSender> analyticsSender,
                                   bool shouldSave) {
    // Holds the day's failure past the catch block, so that the save below runs on both paths and
    // the caller still hears of the failure afterwards.
    std::exception_ptr failure;
    try {
        const Task<> day = PlayDayOnWorker(season, analyticsSender);
        co_await day;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        failure = std::current_exception();
    }

    // Also after a failure, which keeps the games that were played.
    if (shouldSave) SaveSeasonAndPlayer(Require(season, "season"), true);
    if (failure) std::rethrow_exception(failure);
}

void TorvekEngine::manageStadiums(Season& season, IAnalyticsSender& analyticsSender) {
    Logger::Guarded([&] {
        const GameScoreList games = dynamic_cast<ScheduledSeason&>(season).GamesOfDay(season.currentDay);
        // A day without games gets an empty id and listGamedaysIds is not touched: with currentDay
        // 12 and no games, at(12) is never evaluated. With games, an index outside the list throws
        // inside the guard.
        const std::string dayId = games.empty() ? std::string() : season.listGamedaysIds.at(season.currentDay);
        StadiumEngine::GetInstance().BookGameDay(season, dayId, games, analyticsSender);
    });
}

// The blocking form. The summary comes last, so a save that throws leaves the slot's summary as it
// was.
void TorvekEngine::SaveSeasonAndPlayer(const Season& season, bool saveGameDays) {
    SportWiring::Current().Store().SaveSeason(saveGameDays);
    DataContainer::Instance().SavePlayer();
    UpdateSlotSummary(season);
}

void TorvekEngine::RestoreBackup() {
    DataContainer& data = DataContainer::Instance();
    data.GetDataSaver().RestoreSaveFolder();
    // The files must be back in place before the restart, and the season is asked for only after
    // it. Without a season the summary stays as it is.
    data.RestartGame();
    // The summary lies outside the slot, and would go on showing the day that was given up.
    if (const auto season = SportWiring::Current().GetSeason()) UpdateSlotSummary(*season);
}

Task<> TorvekEngine::SaveSeasonAndPlayerAsync(const Season& season, bool saveGameDays) {
    // The summary goes first, as it would otherwise wait here for the two writes.
    UpdateSlotSummary(season);
    // Both saves are called before either is awaited, so a season write that fails at its co_await
    // does not keep the profile's save from being called.
    const Task<> seasonSave = SportWiring::Current().Store().SaveSeasonAsync(saveGameDays);
    const Task<> profileSave = DataContainer::Instance().SavePlayerAsync();
    co_await seasonSave;
    co_await profileSave;
}

}  // namespace torvek
