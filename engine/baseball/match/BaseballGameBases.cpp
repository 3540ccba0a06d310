/*
 * Moves the runners after steals and plate appearances and turns their moves into outs, runs and
 * records. Each base holds a player id, empty when free. manageRuns writes the play, moves the
 * runners from third back to first, puts the batter on his base last, and then either ends the
 * half-inning or brings up the next batter. MoveRunner and ThrowOutRunner empty the base that a
 * runner leaves, so whatever needs his id must read it before them.
 */
#include <stdexcept>
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;
using RandomExtension::NextDouble;

// Bases are numbers so that advances can be added to them. HOME_PLATE is a destination only:
// RunnerOn throws for it.
constexpr int FIRST = 1;
constexpr int SECOND = 2;
constexpr int THIRD = 3;
constexpr int HOME_PLATE = 4;

// The bases that a batter takes beyond first. A home run's would be 3: the one more outruns any throw.
constexpr int HOMERUN_ADVANCE = 4;

constexpr int BOLD_STEAL_STRATEGY = 4;
constexpr int BOLD_TRIAL_STEALS = 20;
constexpr double CHANCE_OF_TRIAL_STEAL = 0.3;

int BatterAdvance(int result) {
    switch (result) {
        case GameHit::DOUBLE: return 1;
        case GameHit::TRIPLE: return 2;
        case GameHit::HOMERUN: return HOMERUN_ADVANCE;
        // Every other result leaves the batter on first.
        default: return 0;
    }
}

// A runner who makes no ground of his own is safe only when the ball is hit further than this.
int SafeAboveAdvance(int base) {
    // The runner is out when the batter's advance is at or below this number. From third a single
    // (0) dooms him and a double (1) saves him; from second it takes a triple (2), from first a
    // home run (4).
    switch (base) {
        case THIRD: return 0;
        case SECOND: return 1;
        default: return HOMERUN_ADVANCE - 1;
    }
}

// A proven thief always goes. The others get a few tries each season to prove themselves.
bool WantsToSteal(const BaseballBatter& runner, int strategy) {
    // A higher strategy lowers the bar: at 3 a runner must succeed more than 80 percent of the
    // time, at 4 more than 75.
    const double provenPercentage = 95 - 5 * strategy;
    if (100 * runner.StealPercentage() > provenPercentage) return true;
    if (100 * runner.SeasonStealPercentage() > provenPercentage) return true;
    const int tries = strategy < BOLD_STEAL_STRATEGY ? MIN_STEALS_ATTEMPTS : BOLD_TRIAL_STEALS;
    return NextDouble() < CHANCE_OF_TRIAL_STEAL && runner.seasonStealsAttempts < tries;
}

}  // namespace

// Returns the base itself, so callers can fill, swap or clear it.
std::string& BaseballGame::RunnerOn(int base) {
    switch (base) {
        case FIRST: return playerIdOnFirstBase;
        case SECOND: return playerIdOnSecondBase;
        case THIRD: return playerIdOnThirdBase;
        default: throw std::out_of_range("There is no base " + std::to_string(base));
    }
}

// Looks in the team at bat, so it must be called on an occupied base and before the sides change.
BaseballBatter& BaseballGame::Runner(int base) {
    return Require(CurrentTeamAtBat().getBatterById(RunnerOn(base)), "runner");
}

void BaseballGame::TryToSteal() {
    if (playerIdOnFirstBase.empty() || !playerIdOnSecondBase.empty()) return;
    const int strategy = CurrentTeamAtBat().stealStrategy;
    // The lead counts for either side and must be smaller than the strategy. With a strategy of 3,
    // nobody runs at 5-2, and with 0 nobody ever does.
    if (WinnerScore() - LoserScore() < strategy && WantsToSteal(Runner(FIRST), strategy)) tryToStealBase(FIRST);
}

void BaseballGame::tryToStealBase(int startingBase) {
    const auto catcher = CurrentTeamPitch().getBatterByPosition(BaseballBatter::CATCHER_POSITION);
    const double percentage = 100 * Runner(startingBase).StealPercentage();
    ResolveSteal(startingBase, BaseballGameHelper::tryToStealBase(catcher.get(), percentage, gameConfig.get()));
}

void BaseballGame::ResolveSteal(int startingBase, bool success) {
    // The attempt is counted and recorded while the runner's id is still on his base. A caught
    // runner thus leaves a STEAL record followed by an OUT.
    Runner(startingBase).increaseStealAttempts(success);
    Write(RunnerOn(startingBase), GameHit::STEAL);
    if (success) {
        MoveRunner(startingBase, startingBase + 1);
        return;
    }
    ThrowOutRunner(startingBase);
    if (numberOfOuts >= OUTS_PER_INNING) {
        // The batter loses his turn, but is not charged with it.
        Batter().decreaseAtBat();
        startNextTurn();
    }
}

// How many bases he gains by himself, from 0 to 3. The more runs he scores a game, the further he goes.
int BaseballGame::getRunScoreForPlayer(std::string_view runnerId) const {
    const auto runner = CurrentTeamAtBat().getBatterById(runnerId);
    if (!runner) return 0;

    // The three values are widths of bands on a roll out of 0.55, tried from the longest advance
    // down. With oneBase 0.3 they are 0.3, 0.09 and 0.027: a roll below 0.027 gives 3 bases, below
    // 0.117 gives 2, below 0.417 gives 1, and the rest none.
    const double oneBase = runner->Runs() / runner->playedGames() * 1.5;
    const double twoBases = oneBase * std::min(oneBase, 0.8);
    const double threeBases = oneBase * twoBases;
    const double roll = NextDouble() * 0.55;
    if (roll < threeBases) return 3;
    if (roll < twoBases + threeBases) return 2;
    return roll < oneBase + twoBases + threeBases ? 1 : 0;
}

void BaseballGame::manageRuns(const BaseballGameScore* gameScore, int result, const BaseballBatter* errorDefender,
                              IPersonaEngine* personaEngine) {
    const int runsBefore = HomeTeamScore + VisitorTeamScore;
    CountReachingBase(result);
    // Written before the runners move, so that their RUN records follow the play, as
    // IsLastHitOfType expects. The error's name is filled in at once because the next Write may
    // invalidate the reference.
    GameHit& record = Write(Batter().id, result);
    if (errorDefender) record.errorName = errorDefender->name;

    const int advance = BatterAdvance(result);
    // A walk moves only the runners who are pushed; on other results each runner tries to advance.
    if (result == GameHit::WALK) {
        ForceRunners();
    } else {
        AdvanceRunners(advance);
    }
    if (result == GameHit::HOMERUN) {
        // The batter scores after the runners ahead of him and takes no base.
        increaseAtBatTeamScore(Batter(), false);
        if (gameScore && personaEngine) {
            personaEngine->createInGameMessage(*gameScore, Team(true).getTeamCompleteName(true),
                                               Team(false).getTeamCompleteName(true), Batter(), Pitcher());
        }
    } else {
        // A single gives base 1, a double 2, a triple 3. Placed any earlier, he would be taken for
        // a runner or overwrite one.
        RunnerOn(FIRST + advance) = Batter().id;
    }

    // Runners thrown out or a walk-off run can end the half-inning here. startNextTurn brings up
    // the next pitcher and batter itself, hence the return.
    if (IsHalfInningOver()) {
        startNextTurn();
        return;
    }
    prepareNextBatter();
    const bool hasRunScored = HomeTeamScore + VisitorTeamScore > runsBefore;
    if (hasRunScored || CurrentBullpen().hasCalledForPitchingChange()) ChangePitcherIfNeeded();
}

void BaseballGame::manageSacrifice() {
    Batter().decreaseAtBat();
    // There must be a runner on third. His run and the batter's RBI are credited by MoveRunner;
    // the out is not counted here.
    MoveRunner(THIRD, HOME_PLATE);
}

void BaseballGame::TryDoublePlay() {
    // The batter's own out may already have ended the inning, and then there is no second one to
    // make.
    if (numberOfOuts >= OUTS_PER_INNING || playerIdOnFirstBase.empty()) return;
    // The runner is out only if his draw gives exactly one base and a second roll falls below the
    // probability.
    if (getRunScoreForPlayer(playerIdOnFirstBase) == 1 && NextDouble() < DOUBLE_PLAY_PROBABILITY) ThrowOutRunner(FIRST);
}

void BaseballGame::ForceRunners() {
    // Counts the occupied bases in a row from first. With runners on first and third it stops at
    // 1: the one on first moves to second and the other stays. With full bases it reaches 3 and a
    // run scores.
    int lastForced = 0;
    while (lastForced < THIRD && !RunnerOn(lastForced + 1).empty()) ++lastForced;
    for (int base = lastForced; base >= FIRST; --base) MoveRunner(base, base + 1);
}

void BaseballGame::AdvanceRunners(int batterAdvance) {
    // The leading runner goes first, so that the base ahead is settled before the next one moves.
    for (int base = THIRD; base >= FIRST; --base) {
        if (RunnerOn(base).empty()) continue;

        const int ownAdvance = getRunScoreForPlayer(RunnerOn(base));
        if (ownAdvance == 0 && batterAdvance <= SafeAboveAdvance(base)) {
            ThrowOutRunner(base);
            continue;
        }
        // Nobody scores from first on a single, and nobody joins the runner ahead of him on third.
        const int furthest = base == FIRST && batterAdvance == 0 ? THIRD : HOME_PLATE;
        const int reached = std::min(base + batterAdvance + ownAdvance, furthest);
        // Third can still be taken on a single, when the runner from second gained just one base.
        // The one behind him then stops at second, which has been left free.
        MoveRunner(base, reached == THIRD && !playerIdOnThirdBase.empty() ? SECOND : reached);
    }
}

void BaseballGame::MoveRunner(int fromBase, int toBase) {
    if (toBase == HOME_PLATE) {
        // Looked up while his id is still on the base, which is cleared at the end.
        increaseAtBatTeamScore(Runner(fromBase), false);
        Batter().increaseRbi();
    } else {
        // The target base must be empty: the swap would bring its runner back to fromBase, where
        // the clear below erases him.
        RunnerOn(toBase).swap(RunnerOn(fromBase));
    }
    RunnerOn(fromBase).clear();
}

void BaseballGame::ThrowOutRunner(int base) {
    // The record needs his id, so it comes before the base is cleared.
    Write(RunnerOn(base), GameHit::OUT);
    RunnerOn(base).clear();
    CountOut();
}

void BaseballGame::increaseAtBatTeamScore(BaseballBatter& runner, bool isUnearnedRun) {
    runner.increaseRuns();
    // Errors leave a debt that the next runs pay off, whoever scores them: with runnersFromErrors
    // at 2, the next two runs are unearned and the third is charged to the pitcher. A run passed
    // in as unearned lowers the debt too, but never below 0.
    if (isUnearnedRun || runnersFromErrors > 0) {
        Pitcher().increaseNotEarnedRuns();
        runnersFromErrors = std::max(0, runnersFromErrors - 1);
    } else {
        Pitcher().increaseRuns();
    }
    ++(IsHomeAtBat() ? HomeTeamScore : VisitorTeamScore);
    // The bullpen is that of the side in the field, which has just allowed the run.
    CurrentBullpen().increaseAllowedRuns();
    Write(runner.id, GameHit::RUN);
}

}  // namespace torvek
