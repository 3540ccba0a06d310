/*
 * Keeps a pitcher's counters through a game, a season and a career. The increase methods run
 * during play and move morale or energy along with the count; FinishGame then settles wins, losses
 * and saves. Promotion reads the season counters, so it has to come before
 * UpdatePlayerAfterSeason, which folds them into the career figures and empties them. Appointment
 * or save record decides who is a closer.
 */
#include "engine/baseball/roster/BaseballPitcher.h"

#include <cmath>
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MORALE_FOR_HOMERUN = -4;
constexpr int MORALE_FOR_RUN = -2;
constexpr int MORALE_FOR_UNEARNED_RUN = -1;
constexpr int MORALE_FOR_STRIKEOUT = 2;

constexpr double INNINGS_PER_OUT = 0.3;
constexpr double FULL_INNING_FROM = 0.7;

constexpr int SEASON_SAVES_TELL_ABOVE = 5;
constexpr double CLOSER_SAVE_SHARE = 0.8;

constexpr int ELITE_ABOVE_INNINGS = 80;
constexpr int ELITE_ABOVE_WINS = 7;
constexpr int ELITE_RELIEVER_ABOVE_INNINGS = 24;
constexpr int ROOKIE_UNTIL_INNINGS = 32;
constexpr int ROOKIE_RELIEVER_UP_TO_INNINGS = 16;

}  // namespace

const serial::RecordType BaseballPitcher::RECORD_TYPE =
    serial::RecordType::Of<BaseballPitcher>("TorvekEngine20.Models.BaseballPitcher");

bool BaseballPitcher::IsCloser() const {
    // This comes before the appointment, so a starter is never a closer, even when his coach has
    // moved him to the bullpen.
    if (isStarter) return false;
    if (IsSetAsCloser) return true;
    // From the sixth attempt the season speaks for itself; until then the career, this season
    // included, has to. Five saves in six attempts (0.83) make a closer, while eight in ten miss,
    // because the share must exceed 0.8.
    const double saveShare = seasonSavesAttempts > SEASON_SAVES_TELL_ABOVE ? Ratio(seasonSaves, seasonSavesAttempts)
                                                                           : Ratio(CareerSaves(), CareerSaveAttempts());
    return saveShare > CLOSER_SAVE_SHARE;
}

std::string BaseballPitcher::GetPositionLetter() const {
    // The letters follow isStarter alone, so a starter moved to the bullpen keeps "SP".
    return std::string(isStarter ? STARTER_POSITION_LETTERS : RELIEVER_POSITION_LETTERS);
}

std::string BaseballPitcher::ToString() const {
    return StringExtensions::format("{0} {1}IP {2}H {3}R", name, seasonInningsPlayed, seasonHits, seasonRuns);
}

void BaseballPitcher::increaseHomeruns() {
    ++seasonHomeruns;
    addOrRemoveMorale(MORALE_FOR_HOMERUN);
}

void BaseballPitcher::increaseRuns() {
    ++seasonRuns;
    addOrRemoveMorale(MORALE_FOR_RUN);
}

void BaseballPitcher::increaseNotEarnedRuns() {
    ++seasonNotEarnedRuns;
    addOrRemoveMorale(MORALE_FOR_UNEARNED_RUN);
}

void BaseballPitcher::increaseStrikeouts() {
    ++seasonStrikeouts;
    addOrRemoveMorale(MORALE_FOR_STRIKEOUT);
}

void BaseballPitcher::increaseInningsPlayed() {
    seasonInningsPlayed += INNINGS_PER_OUT;
    const double whole = std::floor(seasonInningsPlayed);
    // Three outs from 5.0 go 5.3, 5.6, 5.9, and the last becomes 6. The limit of 0.7 lies well
    // between 0.6 and 0.9, so floating-point error can't tip it, and setting a whole number stops
    // that error from piling up.
    if (seasonInningsPlayed - whole >= FULL_INNING_FROM) seasonInningsPlayed = whole + 1;
    // This is charged for every out, and a reliever pays double.
    addOrRemoveEnergy(BaseballGameConsts::PITCHER_INNING_ENERGY_MALUS * (isStarter ? 1 : 2));
}

void BaseballPitcher::FinishGame(bool hasTeamWon, bool inLineup, bool hasStarted, bool isCloser,
                                 bool shouldTakeWinOrLoss) {
    // The general bookkeeping runs for every pitcher, whatever his part in the game. A starter
    // without a decision falls through to the save check below.
    FinishGame(hasTeamWon, inLineup, 0);
    if (hasStarted && shouldTakeWinOrLoss) {
        ++(hasTeamWon ? seasonWins : seasonLoses);
    } else if (isCloser) {
        ++seasonSavesAttempts;
        if (hasTeamWon) ++seasonSaves;
    }
}

void BaseballPitcher::SetLastGameScore(int gameScore) {
    // A 70 followed by a 62 leaves 70 here but counts two quality starts, since the count looks at
    // each score by itself. Zero resets the best score and leaves the count alone.
    if (gameScore == 0 || gameScore > lastGameScore) lastGameScore = gameScore;
    if (gameScore >= QUALITY_START_TRESHOLD) ++seasonQualityStartsCount;
}

void BaseballPitcher::addTitle(int title) {
    if (title > 0) BaseballPlayer::addTitle(title);
}

void BaseballPitcher::evolvePlayerIfNeeded() {
    const auto hasRelievedMoreThan = [this](int innings) { return !isStarter && seasonInningsPlayed > innings; };
    if (IsRookie()) {
        if (seasonInningsPlayed >= ROOKIE_UNTIL_INNINGS || hasRelievedMoreThan(ROOKIE_RELIEVER_UP_TO_INNINGS)) {
            upgradePlayerLevel(PLAYER_LEVEL_NORMAL);
        }
        // Leaving here keeps a rookie from climbing two levels in one call.
        return;
    }
    const bool hasCarriedALoad = seasonInningsPlayed > ELITE_ABOVE_INNINGS || seasonWins > ELITE_ABOVE_WINS ||
                                 hasRelievedMoreThan(ELITE_RELIEVER_ABOVE_INNINGS);
    // The workload has to be checked as well, because a low ERA over a few innings says little and
    // SeasonEra() is 0 without any.
    if (hasCarriedALoad && SeasonEra() < BaseballGameConsts::LEVEL_PITCHER_REGULAR) {
        upgradePlayerLevel(PLAYER_LEVEL_ELITE);
    }
}

void BaseballPitcher::UpdatePlayerAfterSeason(bool fromPreSeason) {
    BaseballPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    // Career totals stay the same, as each count only changes sides: 400 + 60 innings become 460 +
    // 0. The base method has already moved runs and hits, so season rates mean nothing until these
    // lines are done.
    initialInningsPlayed += std::exchange(seasonInningsPlayed, 0);
    initialWins += std::exchange(seasonWins, 0);
    initialLoses += std::exchange(seasonLoses, 0);
    initialSaves += std::exchange(seasonSaves, 0);
    initialSavesAttempts += std::exchange(seasonSavesAttempts, 0);
    initialNotEarnedRuns += std::exchange(seasonNotEarnedRuns, 0);
    // These four have no career counterpart, so they simply start again.
    lastGameScore = 0;
    seasonQualityStartsCount = 0;
    seasonCompleteGames = 0;
    seasonShutouts = 0;
}

void BaseballPitcher::Fields(serial::Visitor& field) {
    BaseballPlayer::Fields(field);
    field("initialInningsPlayed", initialInningsPlayed);
    field("seasonInningsPlayed", seasonInningsPlayed);
    field("initialWins", initialWins);
    field("seasonWins", seasonWins);
    field("initialLoses", initialLoses);
    field("seasonLoses", seasonLoses);
    field("seasonSaves", seasonSaves);
    field("seasonSavesAttempts", seasonSavesAttempts);
    field("initialSaves", initialSaves);
    field("initialSavesAttempts", initialSavesAttempts);
    field("initialNotEarnedRuns", initialNotEarnedRuns);
    field("seasonNotEarnedRuns", seasonNotEarnedRuns);
    field("isStarter", isStarter);
    field("isSetAsReliever", isSetAsReliever);
    field("lastGameScore", lastGameScore);
    field("seasonQualityStartsCount", seasonQualityStartsCount);
    field("seasonCompleteGames", seasonCompleteGames);
    field("seasonShutouts", seasonShutouts);
    field("BaseCareerEra", BaseCareerEra);
    field("IsSetAsCloser", IsSetAsCloser);
}

}  // namespace torvek
