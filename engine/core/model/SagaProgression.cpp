/*
 * Scores the series of a saga run and moves the run on from level to level. OnGamePlayed counts
 * each finished game and, once one side has enough wins, hands over to OnSeriesWon or EndRun. The
 * score and the current map and level belong to the run and are wiped when it ends, while the
 * stars and the map progression outlast it.
 */
#include "engine/core/model/SagaProgression.h"

#include <algorithm>

#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int WINS_IN_BEST_OF_FIVE = 3;
constexpr int WINS_IN_BEST_OF_SEVEN = 4;

}  // namespace

const serial::RecordType SagaProgression::RECORD_TYPE =
    serial::RecordType::Of<SagaProgression>("TorvekEngine20.Models.SagaProgression");

void SagaProgression::StartMap(int mapId) {
    CurrentSagaMapId = mapId;
    CurrentSagaMapLevelId = 0;
}

// Only one counter grows per call. A best of seven is decided at 4 wins, so 3-3 changes nothing
// but the score.
void SagaProgression::OnGamePlayed(bool isWin, bool isBestofSeven, bool isLastLevel) {
    ++(isWin ? CurrentSeriesWins : CurrentSeriesLoses);

    const int winsNeeded = isBestofSeven ? WINS_IN_BEST_OF_SEVEN : WINS_IN_BEST_OF_FIVE;
    if (CurrentSeriesWins >= winsNeeded) {
        OnSeriesWon(isLastLevel);
    } else if (CurrentSeriesLoses >= winsNeeded) {
        EndRun();
    }
}

void SagaProgression::OnSeriesWon(bool isLastLevel) {
    // Has to come first: both branches below reset the score from which the stars are computed.
    KeepBestStars();
    if (isLastLevel) {
        // Replaying an old map cannot lower the progression: with 4 reached, winning map 1 keeps 4
        // and winning map 4 gives 5.
        CurrentSagaMapProgression = std::max(CurrentSagaMapProgression, CurrentSagaMapId + 1);
        EndRun();
    } else {
        ++CurrentSagaMapLevelId;
        ResetSeries();
    }
}

void SagaProgression::KeepBestStars() {
    std::vector<int>& starsByLevel = MapSagaIdAndStars[CurrentSagaMapId];
    if (std::ssize(starsByLevel) <= CurrentSagaMapLevelId) starsByLevel.push_back(0);  // levels are won in order

    int& best = starsByLevel.at(CurrentSagaMapLevelId);
    // A series won 4-2 is worth 2 stars, and 4-0 is capped at 3.
    best = std::max(best, std::min(CurrentSeriesWins - CurrentSeriesLoses, MAX_STARS));
}

void SagaProgression::EndRun() {
    CurrentSagaMapId = NONE;
    CurrentSagaMapLevelId = NONE;
    ResetSeries();
}

void SagaProgression::ResetSeries() {
    CurrentSeriesWins = 0;
    CurrentSeriesLoses = 0;
}

std::string SagaProgression::ToString() const {
    return StringExtensions::format("Current map: {0} and level {1} with progression {2}", CurrentSagaMapId,
                                    CurrentSagaMapLevelId, CurrentSagaMapProgression);
}

void SagaProgression::Fields(serial::Visitor& field) {
    field("CurrentSagaMapId", CurrentSagaMapId);
    field("CurrentSagaMapLevelId", CurrentSagaMapLevelId);
    field.Property("CurrentSeriesWins", CurrentSeriesWins);
    field.Property("CurrentSeriesLoses", CurrentSeriesLoses);
    field("CurrentSagaMapProgression", CurrentSagaMapProgression);
    field("MapSagaIdAndStars", MapSagaIdAndStars);
}

}  // namespace torvek
