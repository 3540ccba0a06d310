/*
 * Chooses who pitches for the side in the field and swaps him when the score, the inning or the
 * coach calls for it. ChangePitcherIfNeeded finds out whether a change is due and leaves the
 * choice to prepareNextPitcher, which judges the starter again and, if he must go, asks that
 * team's bullpen manager for a reliever. A coach's request is only noted in the bullpen manager
 * and takes effect at the next such check. Once the bullpen has been called, the starter is passed
 * over as long as the team has relievers.
 */
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/match/BaseballGame.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

// One run wider than the margin that brings on the closer in BullpenManager, so with a lead of 3
// an ordinary reliever can be marked as closing.
constexpr int MAX_LEAD_FOR_SAVE = 3;
constexpr int RUNS_OF_A_BAD_DAY = 4;

int RunsThatEndAStart(int strategy) {
    switch (strategy) {
        case BaseballTeam::PITCHING_STRATEGY_QUICK_REPLACE: return 4;
        case BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER: return 7;
        default: return 6;
    }
}

// The runs must be more than twice his average. With 5 runs in, an ERA of 2.4 gives 4.8 and he
// goes, while 2.5 gives exactly 5 and he stays.
bool IsHavingABadDay(const BaseballPitcher& starter, int strategy, int runsAllowed) {
    const bool isJudgedByHisRecord = strategy == BaseballTeam::PITCHING_STRATEGY_REGULAR ||
                                     strategy == BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES;
    return isJudgedByHisRecord && runsAllowed >= RUNS_OF_A_BAD_DAY && 2 * starter.Era() < runsAllowed;
}

// He needs at least two runs of support. The complete-games strategy then forgives one run, while
// the others ask for a shutout and an elite pitcher.
bool MayGoTheDistance(const BaseballPitcher& starter, int strategy, int runsAllowed, int ownRuns) {
    if (ownRuns <= 1) return false;
    if (strategy == BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES) return runsAllowed <= 1;
    return runsAllowed == 0 && starter.playerLevel >= SportsPlayer::PLAYER_LEVEL_ELITE;
}

}  // namespace

BullpenManager& BaseballGame::GetBullpenManager(const SportsTeam& team) {
    return IsHomeTeam(team.id) ? homeBullpenManager : visitorBullpenManager;
}

const BullpenManager& BaseballGame::GetBullpenManager(const SportsTeam& team) const {
    return IsHomeTeam(team.id) ? homeBullpenManager : visitorBullpenManager;
}

void BaseballGame::coachCallsForBullpen(std::string_view teamId, std::string relieverId) {
    const BaseballTeam& team = getPlayerTeam(teamId);
    // An unknown id is dropped here, so it never becomes a pending request. An empty id passes, as
    // it means that any reliever will do.
    if (!relieverId.empty() && !BullpenManager::getPitcherById(team.ListRelievers(), relieverId)) return;
    GetBullpenManager(team).callToBullpen(std::move(relieverId));
}

bool BaseballGame::shouldReplaceStarter(const BaseballPitcher& pitcher, const BullpenManager& bullpenManager,
                                        bool isHomePitching) const {
    if (bullpenManager.hasCalledForPitchingChange() || bullpenManager.HasBullpenBeenCalled()) return true;

    const int strategy = Team(isHomePitching).pitchingStrategy;
    // The opponents' whole score can stand for the starter's runs because the return above has
    // already dealt with games in which a reliever came in.
    const int runsAllowed = isHomePitching ? VisitorTeamScore : HomeTeamScore;
    const int ownRuns = isHomePitching ? HomeTeamScore : VisitorTeamScore;
    if (runsAllowed >= RunsThatEndAStart(strategy) || IsHavingABadDay(pitcher, strategy, runsAllowed)) return true;
    return currentInning > INNINGS_MIN_BEFORE_RELIEF && !MayGoTheDistance(pitcher, strategy, runsAllowed, ownRuns);
}

void BaseballGame::prepareNextPitcher() {
    const bool isHomePitching = !IsHomeAtBat();
    const BaseballTeam& team = CurrentTeamPitch();
    auto starter = team.FirstStarter();
    // The test for relievers also protects getNextReliever, which throws when its list is empty.
    if (!shouldReplaceStarter(Require(starter, "starting pitcher"), CurrentBullpen(), isHomePitching) ||
        team.RelieversCount() == 0) {
        currentPitcher = std::move(starter);
        return;
    }

    const int margin = WinnerScore() - LoserScore();
    currentPitcher = CurrentBullpen().getNextReliever(team.ListRelievers(), currentInning, margin);

    // In a tie the visitors count as leading, on purpose: their reliever has the game to lose.
    const bool isLeading = isHomePitching == IsHomeAhead();
    // The margin is never negative and so cannot tell who is ahead, which is why isLeading is
    // tested as well. Extra innings do not match and set neither flag.
    if (currentInning == INNINGS_PER_MATCH && margin <= MAX_LEAD_FOR_SAVE && isLeading) {
        (isHomePitching ? isHomeClosing : isVisitorClosing) = true;
    }
}

void BaseballGame::ChangePitcherIfNeeded() {
    const BaseballTeam& team = CurrentTeamPitch();
    const BullpenManager& bullpen = CurrentBullpen();
    // The coach's request comes first because it applies to starters and relievers alike. Without
    // one, a starter is judged by the score and the inning, a reliever by his own runs and energy.
    const bool isChangeDue = bullpen.hasCalledForPitchingChange() ||
                             (currentPitcher == team.FirstStarter()
                                  ? shouldReplaceStarter(Pitcher(), bullpen, !IsHomeAtBat())
                                  : bullpen.shouldChangeRelieverBecauseOfRunsOrEnergy(team.ListRelievers()));
    if (!isChangeDue) return;

    // A starter who stays for want of relievers must not be written down again: it would count as another inning.
    const auto previous = currentPitcher;
    prepareNextPitcher();
    if (currentPitcher != previous) Write(Pitcher().id, GameHit::PITCHING);
}

}  // namespace torvek
