// The playoffs' beginning and end, the year's titles, and the training that goes on all year.
#include "engine/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/league/PlayoffSeries.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

// Opens and closes the playoffs, closes the teams' records and trains players, leaving much of the
// year's end to PlayoffSeries and YearEnd. CurrentPlayoffsStep ties the playoffs together: it is
// set at the start, moved on round by round, read by AdvanceCalendar and cleared by restartSeason.
// Training works at any time of year, and a session for one team gives the others one too.
constexpr int SCORE_PER_WIN = 10;

}  // namespace

void BasketballSeason::StartPlayoffs() {
    PlayoffSeries::Open(*this);
    // Set before the engine is called, so that it finds the season at the wildcard step.
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    BasketballPlayoffsEngine::StartPlayoffs(*this);
}

void BasketballSeason::StartNextPlayoffsStep() {
    // Two members differ only in their first letter: the number is counted up and the enum is made
    // from it. The enum's values must therefore follow one another in playing order.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(++currentPlayoffsStep);
}

void BasketballSeason::FinishPlayoffs() {
    PlayoffSeries::CrownChampion(*this);
}

void BasketballSeason::SetDraftOrder() {
    PlayoffSeries::SetDraftOrder(*this);
}

void BasketballSeason::AddTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    YearEnd::AddTeamTitles(*this, coachTeam, postmanEngine);
}

int BasketballSeason::GetSeasonScore(const std::string& teamId) const {
    return YearEnd::SeasonScore(*this, teamId, SCORE_PER_WIN);
}

// Runs twice a year on purpose: after the playoffs, and again to wipe out the preseason.
void BasketballSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    for (const auto& team : ListTeams) {
        // The parameter hides the member of the same name. EndSpringTraining passes true when the
        // member is already false, so reading the member here would give another result.
        team->UpgradeTeamAfterSeason(true, team->id != coachTeamId, isPreseason);
        YearEnd::CloseRecord(*this, *team, isPreseason);
    }
}

void BasketballSeason::restartSeason() {
    ScheduledSeason::restartSeason();
    CurrentPlayoffsStep = PlayoffsStep::None;
    // Team ids left from last year would otherwise still be there when the next playoffs begin.
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

void BasketballSeason::TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam,
                                   BasketballPlayer::TrainingType trainingType) {
    TrainPlayerFromTeam(selectedPlayer, selectedTeam, trainingType);

    const auto canImprove = [trainingType](const auto& player) {
        return player->GetTrainingLevel(trainingType) < GameConsts::TRAINING_MAX_LEVEL;
    };
    for (const auto& team : ListTeams) {
        // The selected team has had its session above and must not train twice.
        if (team->id == selectedTeam.id) continue;
        // The best player still below the top level is chosen. If the whole team has reached it
        // there is no pupil, and the team neither trains nor pays.
        const auto pupil = Rosters::BestRated(ListExtensions::Where(team->ListPlayers, canImprove));
        if (pupil) TrainPlayerFromTeam(*pupil, *team, trainingType);
    }
}

void BasketballSeason::TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team,
                                           BasketballPlayer::TrainingType trainingType) {
    // The price is taken before the training: afterwards the player is a level higher, and the
    // price would be that of the level after it.
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(trainingType));
    player.TrainPlayer(trainingType);
}

}  // namespace torvek
