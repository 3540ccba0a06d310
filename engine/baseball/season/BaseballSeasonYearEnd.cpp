// The playoffs' beginning and end, the year's titles, and the training that goes on all year.
#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/PlayoffSeries.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

constexpr int SCORE_PER_WIN = 10;
// Inclusive: 34 wins cost a coach his job, 35 do not.
constexpr int MAX_WINS_TO_BE_FIRED = 34;

}  // namespace

void BaseballSeason::startPlayoffs() {
    PlayoffSeries::Open(*this);
    // The step is set before the engine starts the playoffs, so the engine already finds the
    // season in the wildcard round.
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    BaseballPlayoffsEngine::StartPlayoffs(*this);
}

void BaseballSeason::StartNextPlayoffsStep() {
    // The counter moves first and the enum is cast from its new value, so the enumerators of
    // PlayoffsStep must keep the order and numbers of the counter.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(++currentPlayoffsStep);
}

void BaseballSeason::FinishPlayoffs() {
    PlayoffSeries::CrownChampion(*this);
}

void BaseballSeason::SetDraftOrder() {
    PlayoffSeries::SetDraftOrder(*this);
}

void BaseballSeason::AddTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    YearEnd::AddTeamTitles(*this, coachTeam, postmanEngine, YearEnd::CupBonus::FromTheSecondCup);
}

int BaseballSeason::GetSeasonScore(const std::string& teamId) const {
    return YearEnd::SeasonScore(*this, teamId, SCORE_PER_WIN);
}

// Runs twice a year on purpose: after the playoffs, and again to wipe out spring training.
void BaseballSeason::upgradeTeamsAfterSeason(bool isPreseason) {
    DataContainer& data = DataContainer::Instance();
    // Measured before the first team folds its season away, so that every team is judged by the same league.
    const double runsPerOut = BaseballStatsEngine::getAverageRunsPerOut(*this);
    const double runsPerNine = BaseballStatsEngine::getAverageRuns9Average(*this);
    for (const auto& team : ListTeams) {
        // Saved before the upgrade below folds the season's statistics away, and skipped after
        // spring training, whose games do not count.
        if (!isPreseason) team->SaveSeasonWar(runsPerOut, runsPerNine);
        const int wins = Require(getTeamStatsById(team->id), "standings record").wins;
        // The wins must be read before CloseRecord. The coach's own team never loses its coach
        // here, however few its wins.
        const bool changesCoach = !isPreseason && wins <= MAX_WINS_TO_BE_FIRED && team->id != data.getPlayerTeamId();
        // The upgrade is told of the change first; the new coach's name is drawn only afterwards.
        team->upgradeTeamAfterSeason(true, changesCoach, isPreseason);
        if (changesCoach) team->ChangeCoach(ListExtensions::Sample(data.getListLastNames()));
        YearEnd::CloseRecord(*this, *team, isPreseason);
    }
}

void BaseballSeason::restartSeason() {
    // The shared part is reset first, then the fields that only baseball adds.
    ScheduledSeason::restartSeason();
    CurrentPlayoffsStep = PlayoffsStep::None;
    listPlayoffsWildcardTeamIds.clear();
    listPlayoffsSecondRoundTeamIds.clear();
    hasPickedInternationalProspect = false;
}

void BaseballSeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // The coach's choice is trained first. Each other team then trains one batter in return, and
    // the chosen team is skipped so that it does not train twice.
    Season::TrainPlayer(selectedPlayer, selectedTeam);

    const auto canImprove = [](const auto& batter) { return batter->TrainingBonus < GameConsts::TRAINING_MAX_LEVEL; };
    for (const auto& team : ListTeams) {
        if (team->id == selectedTeam.id) continue;
        // The best rated batter still below the maximum is taken, so a star who has reached it
        // makes way for the next one. A team whose batters are all at the maximum trains nobody.
        const auto pupil = Rosters::BestRated(ListExtensions::Where(team->listBatters, canImprove));
        if (pupil) Season::TrainPlayer(*pupil, *team);
    }
}

}  // namespace torvek
