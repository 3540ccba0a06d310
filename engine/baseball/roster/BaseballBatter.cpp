/*
 * Keeps a batter's season counters, morale, energy and fielding position up to date as games and
 * seasons go by. During a game the increase methods bump one counter and mostly shift morale;
 * FinishGame then settles energy, and evolvePlayerIfNeeded judges the season so far.
 * UpdatePlayerAfterSeason finally folds the season counters into the initial ones, so anything
 * that reads season figures has to run before it. Work common to all players is delegated to
 * BaseballPlayer.
 */
#include "engine/baseball/roster/BaseballBatter.h"

#include <algorithm>
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/core/model/GameConsts.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MORALE_FOR_HIT = 1;
constexpr int MORALE_FOR_DOUBLE = 3;
constexpr int MORALE_FOR_TRIPLE = 5;
constexpr int MORALE_FOR_HOMERUN = 10;
constexpr int MORALE_FOR_RUN = 2;
constexpr int MORALE_FOR_RBI = 1;
constexpr int MORALE_FOR_STRIKEOUT = -2;

// Share of the rating that is left when a batter plays somewhere other than his preferred
// position.
constexpr double DEFENSE_OUT_OF_POSITION = 0.7;
constexpr int MAX_DESIGNATED_HITTER_DEFENSE = 5;
constexpr int DEFENSE_LOST_IN_NEW_POSITION = 10;
constexpr int MIN_CHANGE_POSITION_PRICE = 512;

}  // namespace

const serial::RecordType BaseballBatter::RECORD_TYPE =
    serial::RecordType::Of<BaseballBatter>("TorvekEngine20.Models.BaseballBatter");

// OF covers the three outfield spots and UT the four infield ones. Catcher and DH are in neither
// group, and a preference for MI or CI matches nothing here.
bool BaseballBatter::IsPlayingAtUtilitySpot(std::string_view position) const {
    const bool isOutfield = position == "RF" || position == "CF" || position == "LF";
    const bool isInfield = position == "1B" || position == "2B" || position == "3B" || position == "SS";
    return (preferedPosition == OF_POSITION && isOutfield) || (preferedPosition == UT_POSITION && isInfield);
}

// Compares exact position strings, so an OF batter standing in RF counts as out of position: a
// rating of 50 becomes 35. An unaccustomed catcher gets 0 instead.
int BaseballBatter::getRealDefenseRating() const {
    if (!isPlayIngAtPreferredPosition()) {
        return currentPosition == CATCHER_POSITION ? 0 : ToInt(DEFENSE_OUT_OF_POSITION * DefenseRating);
    }
    // Reached with matching positions, so the cap of 5 applies to batters whose preferred position
    // is DH.
    return IsDesignatedHitter() ? std::min(MAX_DESIGNATED_HITTER_DEFENSE, DefenseRating) : DefenseRating;
}

// A change at creation costs nothing and leaves the flag unset, so the one career change is still
// available. A later change sets the flag and takes 10 points off defense, down to
// MIN_DEFENSE_RATING at the lowest. Further calls return silently, so a caller that charges for
// the change must check HasChangedPosition itself.
void BaseballBatter::ChangePosition(std::string_view position, bool isFromCreation) {
    if (HasChangedPosition) return;
    preferedPosition = position;
    if (isFromCreation) return;
    HasChangedPosition = true;
    DefenseRating = std::max(MIN_DEFENSE_RATING, DefenseRating - DEFENSE_LOST_IN_NEW_POSITION);
}

int BaseballBatter::GetChangePositionPrice() const {
    return std::max(MIN_CHANGE_POSITION_PRICE, GetDefenseTrainingPrice());
}

void BaseballBatter::increaseHits() {
    ++seasonHits;
    addOrRemoveMorale(MORALE_FOR_HIT);
}

// Does not touch seasonHits. SeasonSingles subtracts doubles, triples and homeruns from the hits,
// so an extra-base hit must also be counted through increaseHits, or the singles come out too low.
void BaseballBatter::increaseDoubleHits() {
    ++seasonDoubleHits;
    addOrRemoveMorale(MORALE_FOR_DOUBLE);
}

void BaseballBatter::increaseTripleHits() {
    ++seasonTripleHits;
    addOrRemoveMorale(MORALE_FOR_TRIPLE);
}

void BaseballBatter::increaseHomeruns() {
    ++seasonHomeruns;
    addOrRemoveMorale(MORALE_FOR_HOMERUN);
}

void BaseballBatter::increaseRuns() {
    ++seasonRuns;
    addOrRemoveMorale(MORALE_FOR_RUN);
}

void BaseballBatter::increaseRbi() {
    ++seasonRbi;
    addOrRemoveMorale(MORALE_FOR_RBI);
}

void BaseballBatter::increaseStrikeouts() {
    ++seasonStrikeouts;
    addOrRemoveMorale(MORALE_FOR_STRIKEOUT);
}

// A successful steal raises both counters, which lets the statistics take attempts minus steals as
// times caught. Morale stays as it is.
void BaseballBatter::increaseStealAttempts(bool success) {
    ++seasonStealsAttempts;
    if (success) ++seasonSteals;
}

void BaseballBatter::FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) {
    BaseballPlayer::FinishGame(hasTeamWon, wasPlaying, gameScore);
    if (wasPlaying) {
        addOrRemoveEnergy(BaseballGameConsts::BATTER_GAME_ENERGY_MALUS);
    } else {
        // A second time, on purpose: a batter recovers twice as fast as a pitcher.
        addOrRemoveEnergy(GameConsts::ENERGY_REST_BONUS);
        addOrRemoveMorale(GameConsts::MORALE_NOT_PLAYING_MALUS);
    }
}

// Scores of 5, then 3, leave 5 in place; a following 0 clears it. After a reset a negative score
// is ignored, as it is not above 0.
void BaseballBatter::SetLastGameScore(int gameScore) {
    if (gameScore == 0 || gameScore > lastGameScore) lastGameScore = gameScore;
}

// The at-bat count must exceed the minimum, not just reach it. A rookie moves up to normal
// whatever his OPS, and the else keeps him from also being tested for elite in the same call.
void BaseballBatter::evolvePlayerIfNeeded() {
    if (seasonAtBat <= BaseballGameConsts::MIN_AT_BAT_FOR_EVOLUTION) return;
    if (IsRookie()) {
        upgradePlayerLevel(PLAYER_LEVEL_NORMAL);
    } else if (SeasonOps() > BaseballGameConsts::LEVEL_BATTER_REGULAR_OPS) {
        upgradePlayerLevel(PLAYER_LEVEL_ELITE);
    }
}

void BaseballBatter::UpdatePlayerAfterSeason(bool fromPreSeason) {
    BaseballPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    // Each exchange reads the counter and zeroes it in one step, so career totals such as AtBat(),
    // which add both halves, stay unchanged. A new season counter needs its own line here, or it
    // would run on into the next season.
    initialAtBat += std::exchange(seasonAtBat, 0);
    initialDoubleHits += std::exchange(seasonDoubleHits, 0);
    initialTripleHits += std::exchange(seasonTripleHits, 0);
    initialRbi += std::exchange(seasonRbi, 0);
    initialStealsAttempts += std::exchange(seasonStealsAttempts, 0);
    initialSteals += std::exchange(seasonSteals, 0);
    lastGameScore = 0;
}

// The base fields go first, then the batter's own. Both the initial and the season halves are
// passed on, since career totals are computed from them and not stored.
void BaseballBatter::Fields(serial::Visitor& field) {
    BaseballPlayer::Fields(field);
    field("initialAtBat", initialAtBat);
    field("seasonAtBat", seasonAtBat);
    field("initialDoubleHits", initialDoubleHits);
    field("seasonDoubleHits", seasonDoubleHits);
    field("initialTripleHits", initialTripleHits);
    field("seasonTripleHits", seasonTripleHits);
    field("initialRbi", initialRbi);
    field("seasonRbi", seasonRbi);
    field("initialStealsAttempts", initialStealsAttempts);
    field("seasonStealsAttempts", seasonStealsAttempts);
    field("initialSteals", initialSteals);
    field("seasonSteals", seasonSteals);
    field("lastGameScore", lastGameScore);
    field("preferedPosition", preferedPosition);
    field("currentPosition", currentPosition);
    field("IsSwitchHitter", IsSwitchHitter);
    field("FocusStrategy", FocusStrategy);
    field("BaseCareerOps", BaseCareerOps);
    field("HasChangedPosition", HasChangedPosition);
}

}  // namespace torvek
