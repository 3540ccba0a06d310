// The playoffs' beginning and end, the year's titles, and the fresh start of the teams.
#include "engine/core/DataContainer.h"
#include "engine/core/league/PlayoffSeries.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/util/Require.h"
#include "engine/football/playoffs/FootballPlayoffsEngine.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek {
namespace {

constexpr int SCORE_PER_WIN = 50;
// Inclusive: a computer team with 4 wins changes its strategy, one with 5 keeps it.
constexpr int MAX_WINS_TO_CHANGE_STRATEGY = 4;

}  // namespace

void FootballSeason::startPlayoffs() {
    PlayoffSeries::Open(*this);
    // Set before the engine starts, so that StartPlayoffs finds the season in its first round.
    CurrentPlayoffsStep = PlayoffsStep::FirstRound;
    FootballPlayoffsEngine::StartPlayoffs(*this);
}

void FootballSeason::StartNextPlayoffsStep() {
    // The lower-case number is the counter, and the enum is derived from it after the increment: a
    // counter of 1 becomes 2, and the step is the enumerator with value 2. There is no upper bound
    // here, so the caller has to stop at the last step.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(++currentPlayoffsStep);
}

void FootballSeason::FinishPlayoffs() {
    PlayoffSeries::CrownChampion(*this);
}

void FootballSeason::SetDraftOrder() {
    PlayoffSeries::SetDraftOrder(*this);
}

void FootballSeason::addTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    YearEnd::AddTeamTitles(*this, coachTeam, postmanEngine, YearEnd::CupBonus::WithTheOstrandAward);
}

int FootballSeason::GetSeasonScore(const std::string& teamId) const {
    return YearEnd::SeasonScore(*this, teamId, SCORE_PER_WIN);
}

// Runs twice a year on purpose: after the playoffs, and again to wipe out spring training.
void FootballSeason::upgradeTeamsAfterSeason(bool isPreseason) {
    const std::string& playerTeamId = DataContainer::Instance().getPlayerTeamId();
    for (const auto& team : listTeams) {
        // Read before CloseRecord below closes the same record. A team without a standings record
        // stops the loop with an error.
        const int wins = Require(getTeamStatsById(team->id), "standings record").wins;
        const bool changesStrategy = !isPreseason && wins <= MAX_WINS_TO_CHANGE_STRATEGY && team->id != playerTeamId;
        team->upgradeTeamAfterSeason(changesStrategy, isPreseason);
        YearEnd::CloseRecord(*this, *team, isPreseason);
    }
}

void FootballSeason::restartSeason() {
    ScheduledSeason::restartSeason();
    // PlayoffsStep belongs to football, so it is cleared here, after the shared restart. Otherwise
    // the new year would begin with the last year's step.
    CurrentPlayoffsStep = PlayoffsStep::None;
}

}  // namespace torvek
