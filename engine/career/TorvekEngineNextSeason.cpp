// From one season to the next.
#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsSeasonHistory.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/stadium/StadiumEngine.h"

namespace torvek {
namespace {

// Reads the playoff teams and the champion from the season as it was played, so it has to run
// before TurnTheYear restarts that season.
Task<> Archive(const Season& season, const SportsTeam& coachTeam, int year) {
    const bool madePlayoffs = ListExtensions::Contains(season.listPlayoffsTeamIds, coachTeam.id);
    return SportWiring::Current().SaveInHistory(SportsSeasonHistory(year, season.playoffsChampionTeamId, madePlayoffs));
}

void TurnTheYear(ScheduledSeason& season, PlayerProfile& coach) {
    SportWiring& sport = SportWiring::Current();
    sport.UpgradeTeams();
    // A career may have no minor team, and then this step is skipped.
    if (const auto farm = sport.GetMinorTeam()) farm->UpgradeTeamAfterSeason(false);
    coach.IncreaseSeasonsCount();
    // The old game days go before restartSeason, and StartOffseason comes last, so that it works
    // on the restarted season.
    season.DeleteAllGameDays();
    season.restartSeason();
    sport.StartOffseason();
}

}  // namespace

Task<> TorvekEngine::StartNextSeason(std::shared_ptr<Season> season, std::shared_ptr<SportsTeam> coachTeam) {
    DataContainer& data = DataContainer::Instance();
    const std::shared_ptr<PlayerProfile> coach = data.GetPlayer();
    // `year` is the same object as `season`, which the coroutine's own pointer keeps alive over
    // the waits. A season of another type throws std::bad_cast here, before anything has changed.
    ScheduledSeason& year = dynamic_cast<ScheduledSeason&>(Require(season, "season"));
    // Read before TurnTheYear calls IncreaseSeasonsCount, so the history gets the number of the
    // year that was played.
    const int yearNumber = Require(coach, "coach profile").SeasonsCount;

    const Task<> archiving = Archive(year, Require(coachTeam, "coach's team"), yearNumber);
    // A failure to archive throws here, while the season and the teams are still untouched.
    co_await archiving;
    TurnTheYear(year, *coach);

    // The season's write decides: until it is through, another attempt finds the old year and nothing of the new.
    co_await SportWiring::Current().Store().SaveSeasonAsync(true);
    // Only once the season's write is through: a throw at that wait skips this deletion.
    year.DeleteUnlistedGameDays();
    co_await data.SavePlayerAsync();
    co_await data.SaveMinorTeamAsync();

    const Task<> stadiums = StartStadiumNewSeason(coach);
    co_await stadiums;
    data.GetPersonaEngine().createOffseasonMessage();
    SportWiring::Current().OnNextSeasonStarted();
}

Task<> TorvekEngine::StartStadiumNewSeason(std::shared_ptr<PlayerProfile> player) {
    StadiumEngine& engine = StadiumEngine::GetInstance();
    const StadiumList stadiums = engine.StadiumContainer->GetListStadiums();
    if (stadiums.empty()) co_return;

    // Require checks `player` here, and the plain player->TeamId further down relies on it.
    engine.OnSeasonEnded(stadiums, Require(player, "coach profile").TeamId);
    co_await engine.StadiumContainer->SaveListStadiumsAsync();

    const auto home = engine.StadiumContainer->GetStadiumByTeamId(player->TeamId);
    // The coach's team may have no stadium. The message goes out after the save, so a failed save
    // sends none.
    if (home && home->IsReadyForExtension()) {
        DataContainer::Instance().GetPostmanEngine().sendStadiumExtensionsMessage(*home);
    }
}

}  // namespace torvek
