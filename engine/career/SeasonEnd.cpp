/*
 * Judges a season for the coach and moves the career on to the offseason. Close gives the titles,
 * closes the story's year and starts the next season, in that order, on the season from the
 * sport's store. It refuses a season that is not over and a coach who has been fired. When a later
 * step fails it drops the loaded career, so that a new attempt starts from what the slot holds.
 */
#include "engine/career/SeasonEnd.h"

#include <stdexcept>

#include "engine/career/ICareerReporter.h"
#include "engine/career/InterruptedSaves.h"
#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/Require.h"

namespace torvek::SeasonEnd {
namespace {

constexpr double PLAYOFFS_BONUS = 0.5;
constexpr double CHAMPION_BONUS = 1.5;
constexpr double LOWEST_RECORD_TO_KEEP_THE_JOB = 0.5;

double BudgetBonus(const Season& season, int playoffPlace) {
    // A place below 1 stands for missed playoffs. Only the hard flag cancels the bonus: with it
    // unset, an extreme season still pays 1.5 for place 1 and 0.5 for place 2 or lower.
    if (season.isHardMode || playoffPlace < 1) return 0;
    return playoffPlace == 1 ? CHAMPION_BONUS : PLAYOFFS_BONUS;
}

std::string DifficultySuffix(const Season& season) {
    // Extreme is tested first, so it would win if both flags were set.
    if (season.isExtremeMode) return "_extreme";
    return season.isHardMode ? "_hard" : "";
}

void CloseStoryYear(const Season& season, SportsTeam& coachTeam) {
    DataContainer& data = DataContainer::Instance();
    // Held here so that the raw pointer passed below stays valid during the call.
    const auto rivalTeam = season.getTeamById(coachTeam.rivalTeamId);
    const bool hasWonCup = season.playoffsChampionTeamId == coachTeam.id;
    data.GetNeverendingEngine().onSeasonFinished(*data.GetPlayer(), coachTeam, rivalTeam.get(), hasWonCup,
                                                 data.GetPostmanEngine());
}

Task<> GiveTitlesAndMoveOn(std::shared_ptr<Season> season) {
    // Shares ownership of the team, which must stay alive while the coroutine waits for the next
    // season to start.
    const auto coachTeam = SportWiring::Current().GetCoachTeam().shared_from_this();
    // The titles and the story need the finished year, so both come before StartNextSeason, which
    // archives it.
    SportWiring::Current().GiveSeasonTitles();
    CloseStoryYear(*season, *coachTeam);
    const Task<> nextSeason = TorvekEngine::StartNextSeason(season, coachTeam);
    co_await nextSeason;
}

}  // namespace

SeasonReview Review(const Season& season) {
    const std::string teamId = DataContainer::Instance().getPlayerTeamId();
    const StandingsCalculator<> standings(season.Teams(), season.TeamsStats());

    SeasonReview review;
    review.playoffPlace = season.getTeamPlayoffsRanking(teamId);
    // A team that missed the playoffs and came fifth in its conference gets 5 here, while
    // playoffPlace stays below 1.
    review.finalPlace = review.playoffPlace >= 1 ? review.playoffPlace : standings.RankInConference(teamId);
    review.winPercentage = standings.getStatsByPosition(teamId)->percentage();
    review.seasonScore = SportWiring::Current().GetSeasonScore();
    review.budgetBonus = BudgetBonus(season, review.playoffPlace);
    // Only challenge mode can fire the coach, and the limit itself is enough to stay: 0.5 keeps
    // the job, 0.49 loses it.
    review.isFired = season.IsChallengeMode && review.winPercentage < LOWEST_RECORD_TO_KEEP_THE_JOB;
    return review;
}

void PostSeasonScoreOnLeaderboards(const Season& season, const GameSettings& settings) {
    ICareerReporter* reporter = ICareerReporter::Find();
    if (!reporter || !settings.HasEnabledLeaderboards) return;
    reporter->PostSeasonScoreOnLeaderboard(SportWiring::Current().GetSeasonScore(), DifficultySuffix(season));
}

Task<> Close() {
    DataContainer& data = DataContainer::Instance();
    const std::shared_ptr<Season> season = SportWiring::Current().RequireSeason();

    // An earlier attempt got as far as the season's write.
    if (season->isOffseason) co_return InterruptedSaves::Mend();

    if (!season->isSeasonComplete()) throw std::logic_error("The season is not over");
    // Both refusals stand outside the try block, so they do not drop the loaded career.
    if (Review(*season).isFired) throw std::logic_error("The coach has been fired");
    try {
        const Task<> closing = GiveTitlesAndMoveOn(season);
        co_await closing;
    } catch (...) {
        data.RestartGame();  // or the next attempt would give the titles and age the players twice
        throw;
    }

    // Reached only after the whole closing has succeeded. A repeated call that finds the offseason
    // already open returns earlier and reports nothing.
    data.GetAnalyticsSender().SendEvent(AnalyticsConstants::EVENT_END_SEASON_KEEP);
    if (ICareerReporter* reporter = ICareerReporter::Find()) reporter->OnSeasonEnded();
}

}  // namespace torvek::SeasonEnd
