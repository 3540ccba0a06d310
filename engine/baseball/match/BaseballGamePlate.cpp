/*
 * Draws the result of a plate appearance and applies it to the game. DrawPlateAppearance changes
 * no member of the game; ResolvePlateAppearance counts the pitches and then sends the result to
 * the fielders, to RetireBatter or to manageRuns. The result it returns can differ from the one it
 * was given, since an out may turn into an error and a sacrifice into a plain out, so callers
 * should go by the returned value. An out moves the game on to the next batter or the next
 * half-inning before the call returns.
 */
#include <array>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

constexpr float EASY_MODE_BONUS = 15;

int MostPitchesFor(int result) {
    switch (result) {
        case GameHit::WALK: return 6;
        case GameHit::STRIKEOUT: return 7;
        default: return 4;
    }
}

// The fielder who drops a ball in play, or null.
BaseballBatter* DrawFumbler(const BaseballTeam& team, const BaseballGameConfig* gameConfig) {
    // Designated hitters do not field and are skipped, so the pointers are packed at the front and
    // the slots past count stay null. Passing only the first count entries keeps those nulls out
    // of the draw.
    std::array<BaseballBatter*, BATTING_LINEUP_COUNT> fielders{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::min(fielders.size(), team.listBatters.size()); ++i) {
        if (!team.listBatters[i]->IsDesignatedHitter()) fielders[count++] = team.listBatters[i].get();
    }
    const auto [isError, fielder] = BaseballGameHelper::isItAnError(std::span(fielders).first(count), gameConfig);
    return isError ? fielder : nullptr;
}

}  // namespace

int BaseballGame::DrawPlateAppearance() const {
    const bool isCoachAtBat = CurrentTeamAtBat().id == CoachTeamId;
    // The easy-mode bonus goes to the coach's own batters only; his opponents get 0, in easy mode
    // too.
    return BaseballGameHelper::getHitResult({.batter = Batter(),
                                             .pitcher = Pitcher(),
                                             .batterBonus = isEasyMode && isCoachAtBat ? EASY_MODE_BONUS : 0,
                                             .currentInning = currentInning,
                                             .defenseRating = CurrentTeamPitch().TeamDefenseRating(),
                                             .shouldBalancePitching = shouldBalancePitching,
                                             .numberOfOuts = numberOfOuts,
                                             .isPlayerTeam = isCoachAtBat,
                                             .battingTeamStrategy = CurrentTeamAtBat().coachingStyle,
                                             .pitchingTeamStrategy = CurrentTeamPitch().coachingStyle,
                                             .gameConfig = gameConfig.get(),
                                             .isUsingAutoBalanceV3 = IsUsingAutoBalanceV3});
}

int BaseballGame::ResolvePlateAppearance(int result, const BaseballGameScore* gameScore,
                                         IPersonaEngine* personaEngine) {
    // Both are saved before anything is resolved, because retiring the batter can replace the
    // current batter and pitcher.
    lastBatter = currentBatter;
    lastPitcher = currentPitcher;
    // The pitches must be counted before the result is applied. After a third out the sides
    // change, and CurrentBullpen would then belong to the other team.
    GeneratePitchesCount(result);

    switch (result) {
        // Only this kind of out can be spoiled by an error, so the fielding decides which result
        // is returned.
        case GameHit::OUT: return FieldBallInPlay();
        case GameHit::SACRIFICE:
            // With nobody to bring home it is a plain fly ball, which no fielder drops.
            if (playerIdOnThirdBase.empty() || numberOfOuts > 1) result = GameHit::OUT;
            // RetireBatter gets the rewritten result: a sacrifice that became an OUT moves no
            // runner home and can still lead to a double play.
            [[fallthrough]];
        case GameHit::STRIKEOUT: RetireBatter(result); break;
        default: manageRuns(gameScore, result, nullptr, personaEngine);
    }
    return result;
}

void BaseballGame::GeneratePitchesCount(int result) {
    CurrentBullpen().AddPitchesToCount(RandomExtension::NextInt(1, MostPitchesFor(result)));
}

int BaseballGame::FieldBallInPlay() {
    BaseballBatter* fumbler = DrawFumbler(CurrentTeamPitch(), gameConfig.get());
    if (!fumbler) {
        RetireBatter(GameHit::OUT);
        return GameHit::OUT;
    }
    // No out is counted on this path. The fumbler is charged, and manageRuns puts the batter on
    // base.
    ++runnersFromErrors;
    ++fumbler->SeasonErrors;
    manageRuns(nullptr, GameHit::ERROR, fumbler, nullptr);
    return GameHit::ERROR;
}

// The order matters. The result is written and credited while Batter and Pitcher still mean the
// two who played it, a sacrifice is handled before its out is counted, and the move to the next
// batter or half-inning comes last.
void BaseballGame::RetireBatter(int result) {
    Write(Batter().id, result);
    if (result == GameHit::SACRIFICE) manageSacrifice();
    if (result == GameHit::STRIKEOUT) {
        Pitcher().increaseStrikeouts();
        Batter().increaseStrikeouts();
    }
    CountOut();
    if (result == GameHit::OUT) TryDoublePlay();

    // Tested only after TryDoublePlay, so that every out of the play is in the count.
    if (IsHalfInningOver()) {
        startNextTurn();
    } else {
        prepareNextBatter();
    }
}

// Runners may be thrown out on a play that has already made its third out. The pitcher gets no credit for those.
void BaseballGame::CountOut() {
    // The test looks at the count before this out: with 2 outs the third is still credited, with 3
    // a further one is not.
    if (numberOfOuts < OUTS_PER_INNING) Pitcher().increaseInningsPlayed();
    ++numberOfOuts;
}

void BaseballGame::CountReachingBase(int result) {
    BaseballBatter& batter = Batter();
    BaseballPitcher& pitcher = Pitcher();
    // Reaching on an error is neither a hit nor a walk, so neither player's figures change here.
    if (result == GameHit::ERROR) return;
    if (result == GameHit::WALK) {
        // A walk is no official at-bat, so one is taken back from the batter.
        batter.decreaseAtBat();
        batter.increaseBaseOnBall();
        pitcher.increaseBaseOnBall();
        return;
    }

    pitcher.increaseHits();
    batter.increaseHits();
    if (result == GameHit::DOUBLE) batter.increaseDoubleHits();
    if (result == GameHit::TRIPLE) batter.increaseTripleHits();
    if (result == GameHit::HOMERUN) {
        batter.increaseHomeruns();
        // This is the run the batter drives in by scoring himself; runners ahead of him are not
        // counted here.
        batter.increaseRbi();
        pitcher.increaseHomeruns();
    }
}

}  // namespace torvek
