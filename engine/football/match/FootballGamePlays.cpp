/*
 * Takes the two calls of a play and carries them to one result: kicks leave at once, and the rest
 * goes through the duels of the line to a sack, a run or a pass. Each outcome records its figures
 * and then moves the ball. Moving it can change who is on offense, and the team statistics,
 * strategy results and player yards are filed by the current offense, so they must be written
 * first. What is needed after that comes from the Play, which keeps the squads and the side as
 * they were at the snap.
 */
#include "engine/core/util/ListExtensions.h"
#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/match/FootballGameHelper.h"
#include "engine/football/match/Squad.h"
#include "engine/franchise/challenges/ChallengesEngine.h"

namespace torvek {
namespace {

using namespace FootballGameHelper;
using RandomExtension::RollDie;
using Result = GameDriveResult;

// The places in their squads of a guard and of the defensive tackle whom he blocks.
struct Duel {
    int blocker;
    int rusher;
};
// Blocker 4 meets rusher 2, and blocker 5 meets rusher 3, so both squads must have these places
// filled.
constexpr Duel LINE_DUELS[] = {{4, 2}, {5, 3}};

constexpr int COUNTERED_PASS_MALUS = 5;
// A negative malus helps the passer: it is subtracted from his chance, so -5 adds five points.
constexpr int CLEAN_POCKET_MALUS = -5;
constexpr int MIN_SACK_LOSS = 4;
constexpr int MAX_SACK_LOSS = 10;
constexpr int MIN_SUCCESSFUL_RUN = 3;
constexpr int INTERCEPTION_YARDS = -25;

constexpr int TRAINING_POINTS = FootballGameConsts::GAME_ACTION_TRAINING_POINTS;
constexpr int CATCH_AND_RUN_TRAINING_POINTS = 2 * TRAINING_POINTS;
constexpr int INTERCEPTION_TRAINING_POINTS = 3 * TRAINING_POINTS;

// What the difficulty takes from the coach's offense and gives to any other: dice of yards, and points of pass malus.
constexpr int COACH_RUN_DIE = 2;
constexpr int COACH_HARD_RUN_DIE = 5;
constexpr int COACH_EXTREME_RUN_DIE = 8;
constexpr int COMPUTER_HARD_RUN_DIE = 3;
constexpr int COACH_PASS_MALUS = 5;
constexpr int COACH_HARD_PASS_MALUS = 20;
constexpr int COACH_EXTREME_PASS_MALUS = 40;
constexpr int COMPUTER_PASS_MALUS = -5;
constexpr int COMPUTER_HARD_PASS_MALUS = -15;

constexpr int LAST_QUARTER_RUN_BONUS = 1;
constexpr int LAST_QUARTER_PASS_MALUS = -5;

constexpr Result SACK{Result::TYPE_SACK, "Sack", "Sack"};
constexpr Result RUN{Result::TYPE_PASS_AND_RUSH, "Running play", "Pass received and rush"};
constexpr Result STOPPED_RUN{Result::TYPE_RUSH_FAILED, "Running play", "Rush tempted, but failed"};
constexpr Result MISSED_THROW{Result::TYPE_PASS_FAILED, "Fail", "Pass failed"};
constexpr Result CATCH{Result::TYPE_PASS_SUCCESSFUL, "Pass", "Pass received. No rush"};
constexpr Result CATCH_AND_RUN{Result::TYPE_PASS_AND_RUSH, "Rush", "Pass received and rush"};
constexpr Result DROP{Result::TYPE_RECEPTION_FAILED, "Reception failed", "Reception failed"};
constexpr Result INTERCEPTION{Result::TYPE_INTERCEPTION, "Interception!", "Interception!"};

Result WithTouchdown(Result result, bool isTouchdown) {
    // The result is a copy, so the shared constant keeps its own flag.
    result.isTouchDown = isTouchdown;
    return result;
}

FootballPlayer& DrawTackler(const Squad& defense, const FootballPlayer& runner) {
    const int positions[] = {runner.playerPosition, FootballPlayer::POSITION_LINEBACKER,
                             FootballPlayer::POSITION_SAFETY};
    // If nobody in the defense plays one of these positions, any defender may make the tackle.
    FootballPlayer* const tackler = getRandomPlayerAtPosition(defense, positions);
    return Require(tackler ? tackler : ListExtensions::Sample(defense), "tackler");
}

void CountCarry(FootballPlayer& runner, int yards) {
    // Runs for no gain or a loss count as attempts too, and a loss lowers the runner's total.
    ++runner.seasonRushingAttempts;
    runner.seasonRushingYards += yards;
}

}  // namespace

// A play from scrimmage as it stands at the snap. It stays true when the ball changes hands.
struct FootballGame::Play : PlayCalls {
    FootballPlayer& Quarterback() const { return offense.at(0); }

    // The defender in the same place of his squad.
    FootballPlayer& Covering(const FootballPlayer& receiver) const {
        // A receiver in slot 3 faces the defender in slot 3. Where the defense is shorter, its
        // last man covers him, so it needs at least one.
        return defense.at(std::min<std::size_t>(ListExtensions::IndexOf(offense, &receiver), defense.size() - 1));
    }

    Commentator& personaEngine;
    Squad offense;
    Squad defense;
    // Compared with the current side to learn whether the ball has been lost, and used to tell
    // which team a player belongs to.
    bool isHomeOnOffense;
};

GameDriveResult FootballGame::playNextAction(Commentator& personaEngine, const FootballGameStrategy& offenseStrategy,
                                             const FootballGameStrategy& defenseStrategy) {
    // Kicks return before the counter is checked, so they can be neither countered nor sacked.
    if (offenseStrategy.type == FootballGameStrategy::TYPE_FG) return playFieldGoal(personaEngine);
    if (offenseStrategy.type == FootballGameStrategy::TYPE_PUNT) return PlayPunt(personaEngine);

    // The defense names the one type of play that its call counters.
    const bool hasCountered = offenseStrategy.type == defenseStrategy.counter;
    if (hasCountered) personaEngine.OnPlayCountered();

    const FootballTeam& offense = currentOffenseTeam();
    const FootballTeam& defense = currentDefenseTeam();
    // The calls hold references to the two strategies, which must therefore outlive the play.
    const PlayCalls calls{offenseStrategy, defenseStrategy, hasCountered, offense.coachingStyle, defense.coachingStyle};
    return PlayFromScrimmage(
        {calls, personaEngine, Squad::OffenseOf(offense), Squad::DefenseOf(defense), IsHomeOnOffense()});
}

GameDriveResult FootballGame::PlayFromScrimmage(const Play& play) {
    const bool isRun = play.offenseStrategy.IsRun();

    // The duels are independent, so none, one or both of the tackles may get through.
    Squad throughTheLine;
    for (const Duel& duel : LINE_DUELS) {
        FootballPlayer& rusher = play.defense.at(duel.rusher);
        if (tryToPassGuard(play.offense.at(duel.blocker), rusher, play.hasCountered, isRun)) throughTheLine.Add(rusher);
    }

    Squad sackers;
    for (FootballPlayer* rusher : throughTheLine) {
        // Getting through the line earns the tackle, whether or not a sack follows.
        rusher->OnDefenseTackle();
        if (tryToSackQb(play.Quarterback(), *rusher, play.hasCountered)) sackers.Add(*rusher);
    }

    // This comes before the split between run and pass, so a running call can end in a sack as
    // well.
    if (!sackers.empty()) return PlaySack(play, sackers);
    if (isRun) return doRunningPlay(play);
    if (!throughTheLine.empty()) {
        return passBallAndContinueOffense(play, getSackMalusForQuaterback(sackers, play.hasCountered));
    }
    return passBallAndContinueOffense(play, play.hasCountered ? COUNTERED_PASS_MALUS : CLEAN_POCKET_MALUS);
}

GameDriveResult FootballGame::PlaySack(const Play& play, const Squad& sackers) {
    FootballPlayer& quarterback = play.Quarterback();
    // Written while the ball is still at the snap, since the entries keep its distance and the
    // state of the drive.
    AddStrategyResults(play, false);
    increaseTeamStats(GAME_STAT_OTHER_PLAYS, 1);
    quarterback.onSack();
    for (FootballPlayer* sacker : sackers) sacker->onSackMade();
    play.personaEngine.onSack(quarterback, sackers);
    increaseDriveCounter(play.personaEngine, -RandomExtension::NextInt(MIN_SACK_LOSS, MAX_SACK_LOSS));

    if (tryToFumble(quarterback)) {
        play.personaEngine.onFumble(quarterback, sackers.at(0));
        // The lost yards may already have given the ball to the other side. Losing it a second
        // time would hand it back, so the fumble is then announced but moves nothing.
        const bool wasLostOnDowns = IsHomeOnOffense() != play.isHomeOnOffense;
        if (!wasLostOnDowns) LoseBallOnTheSpot(play.personaEngine);
    }
    // When two men share the sack, the first of them alone earns the points.
    AwardTrainingPoints(play, sackers.at(0), TRAINING_POINTS);
    return SACK;
}

GameDriveResult FootballGame::doRunningPlay(const Play& play) {
    FootballPlayer& runner = GetRunner(play.offense, play.offenseStrategy);
    // Drawn before the run, because his rating and health help to decide whether it is stopped.
    FootballPlayer& tackler = DrawTackler(play.defense, runner);
    int yards = tryToRush(runner, tackler, true, play);
    // Added outside the limits of the rush itself, so a run of -3 can end up worse. A run of 6
    // with -2 for difficulty and 1 for the last quarter makes 5.
    yards += DrawRunDifficulty();
    if (currentQuarter == LAST_QUARTER) yards += LAST_QUARTER_RUN_BONUS;

    CountCarry(runner, yards);
    increaseTeamStats(GAME_STAT_RUSHING_PLAYS, 1);
    // The team's total leaves losses out, while the runner's own figure above includes them.
    increaseTeamStats(GAME_STAT_RUSHING_YARDS, std::max(0, yards));
    // A gain of 1 or 2 yards moves the ball but counts as a success for the defense's call.
    AddStrategyResults(play, yards >= MIN_SUCCESSFUL_RUN);

    if (yards <= 0) {
        tackler.OnDefenseTackle();
        // The sign is turned, so a loss of 2 yards credits the tackler with 2.
        addYardsStatsForPlayer(tackler, -yards);
        play.personaEngine.onRushFailed(play.Quarterback(), runner, yards, play.offenseStrategy, play.defenseStrategy);
        increaseDriveCounter(play.personaEngine, yards);
        return STOPPED_RUN;
    }

    addYardsStatsForPlayer(runner, yards);
    if (auto* challenges = ChallengesOfOffense()) challenges->AddRushingYards(yards);
    play.personaEngine.onRunningPlay(play.Quarterback(), runner, yards, play.offenseStrategy, play.defenseStrategy);
    // Whether the run scored is known only once the drive has moved, so the touchdown is credited
    // after it.
    const bool isTouchdown = increaseDriveCounter(play.personaEngine, yards);
    if (isTouchdown) {
        runner.onRushTouchdown();
        AwardTrainingPoints(play, runner, TRAINING_POINTS);
    }
    return WithTouchdown(RUN, isTouchdown);
}

GameDriveResult FootballGame::passBallAndContinueOffense(const Play& play, int malus) {
    FootballPlayer& quarterback = play.Quarterback();
    // Counted before the throw, so misses and drops are attempts too.
    ++quarterback.seasonPassingAttempts;
    FootballPlayer& receiver = getBestReceiver(play.offense, play.offenseStrategy);
    const int yards = tryToMakePass(quarterback, malus + PassDifficulty(), play);
    increaseTeamStats(GAME_STAT_PASSING_PLAYS, 1);

    if (yards == 0) {
        AddStrategyResults(play, false);
        play.personaEngine.onPassFailed(quarterback, play.offenseStrategy, play.defenseStrategy);
        // A miss gains nothing, but the drive must still be told that a play was used.
        increaseDriveCounter(play.personaEngine, 0);
        return MISSED_THROW;
    }

    FootballPlayer& defender = play.Covering(receiver);
    const bool isCaught = tryToReceivePass(receiver, yards, play.hasCountered);
    // A catch counts for the offense's call even if the run after it loses yards; a drop counts
    // for the defense's.
    AddStrategyResults(play, isCaught);
    return isCaught ? PlayCatch(play, receiver, defender, yards) : PlayDroppedPass(play, receiver, defender);
}

GameDriveResult FootballGame::PlayDroppedPass(const Play& play, FootballPlayer& receiver, FootballPlayer& defender) {
    FootballPlayer& quarterback = play.Quarterback();
    // Just the failed targets are counted here; a catch is reported through onReception.
    ++receiver.seasonReceivingTargets;

    // An interception is possible only after a drop, and it is tried by the man who covered the
    // receiver.
    if (!tryToIntercept(defender, play.hasCountered)) {
        play.personaEngine.onReceptionFailed(quarterback, receiver, play.offenseStrategy, play.defenseStrategy);
        increaseDriveCounter(play.personaEngine, 0);
        return DROP;
    }

    AwardTrainingPoints(play, defender, INTERCEPTION_TRAINING_POINTS);
    addYardsStatsForPlayer(defender, INTERCEPTION_YARDS);
    quarterback.onPassInterception();
    defender.onPassInterception();
    // Called after the yards are filed, since it changes the side they would be filed under.
    LoseBallOnTheSpot(play.personaEngine);
    play.personaEngine.onInterception(quarterback, defender);
    return INTERCEPTION;
}

GameDriveResult FootballGame::PlayCatch(const Play& play, FootballPlayer& receiver, const FootballPlayer& defender,
                                        int yards) {
    FootballPlayer& quarterback = play.Quarterback();
    // Fetched before the ball moves, because it is used once more after the touchdown, when the
    // offense may have changed.
    auto* const challenges = ChallengesOfOffense();
    increaseTeamStats(GAME_STAT_PASSING_YARDS, yards);
    quarterback.onPassSuccessful(yards);
    receiver.onReception(true, yards);
    if (challenges) challenges->AddPassingYards(yards);

    int run = 0;
    // A throw that carries beyond the goal needs no run: 20 yards with 15 to go leaves the run at
    // 0, so a score goes down as a passing touchdown.
    if (yards <= distanceToGoal) {
        run = tryToRush(receiver, defender, false, play);
        CountCarry(receiver, run);
    }
    addYardsStatsForPlayer(quarterback, yards);
    // A catch of 12 yards and a run of -2 give the quarterback 12 and the receiver 10.
    addYardsStatsForPlayer(receiver, yards + run);

    Commentator& personaEngine = play.personaEngine;
    if (run == 0) {
        personaEngine.onPassSuccessful(quarterback, receiver, yards, play.offenseStrategy, play.defenseStrategy);
    } else {
        personaEngine.onPassAndRush(quarterback, receiver, yards, run, play.offenseStrategy, play.defenseStrategy);
    }

    const bool isTouchdown = increaseDriveCounter(personaEngine, yards + run);
    // A score with a forward run belongs to the receiver and earns double points. With no run, or
    // one that went backwards, it is credited as a pass and the quarterback takes the points.
    if (isTouchdown && run > 0) {
        receiver.onRushTouchdown();
        AwardTrainingPoints(play, receiver, CATCH_AND_RUN_TRAINING_POINTS);
        if (challenges) challenges->AddRushingYards(run);
    } else if (isTouchdown) {
        quarterback.onPassForTouchdown();
        receiver.onPassReceivedForTouchdown();
        AwardTrainingPoints(play, quarterback, TRAINING_POINTS);
    }
    return WithTouchdown(run == 0 ? CATCH : CATCH_AND_RUN, isTouchdown);
}

FootballPlayer& FootballGame::getBestReceiver(const Squad& offense, const FootballGameStrategy& strategy) {
    // The member hides the helper of the same name, so without the namespace this would call
    // itself.
    return FootballGameHelper::getBestReceiver(offense, strategy);
}

int FootballGame::DrawRunDifficulty() const {
    const bool isDemanding = IsHardMode || IsExtremeMode;
    // Positive yards help the offense. The computer's team gets them in the demanding modes alone,
    // and otherwise runs without any change.
    if (!IsCoachOnOffense()) return isDemanding ? RollDie(COMPUTER_HARD_RUN_DIE) : 0;
    if (!isDemanding) return -RollDie(COACH_RUN_DIE);

    // Both modes may be on at once, and then both dice count: rolls of 3 and 6 take off 9 yards.
    int yards = 0;
    if (IsHardMode) yards -= RollDie(COACH_HARD_RUN_DIE);
    if (IsExtremeMode) yards -= RollDie(COACH_EXTREME_RUN_DIE);
    return yards;
}

int FootballGame::PassDifficulty() const {
    // The last quarter makes passing easier for both sides.
    const int late = currentQuarter == LAST_QUARTER ? LAST_QUARTER_PASS_MALUS : 0;
    const bool isDemanding = IsHardMode || IsExtremeMode;
    if (!IsCoachOnOffense()) return late + (isDemanding ? COMPUTER_HARD_PASS_MALUS : COMPUTER_PASS_MALUS);
    if (!isDemanding) return late + COACH_PASS_MALUS;
    // In hard mode the coach's malus is 20, or 15 in the last quarter; with both modes on it is
    // 60, or 55 late.
    return late + (IsHardMode ? COACH_HARD_PASS_MALUS : 0) + (IsExtremeMode ? COACH_EXTREME_PASS_MALUS : 0);
}

void FootballGame::AddStrategyResults(const Play& play, bool hasOffenseSucceeded) {
    FootballPlayResults& results = IsHomeOnOffense() ? HomeStrategiesResults : VisitorStrategiesResults;
    // The offset marks the ids of defensive calls, as both kinds go into the same list.
    const int defenseId = play.defenseStrategy.id + FootballStrategyContext::DEFENSE_ID_OFFSET;
    // A play adds two entries with opposite outcomes, both filed under the side that has the ball.
    results.emplace_back(play.offenseStrategy.id, hasOffenseSucceeded, distanceToGoal, driveNumber, driveDistance);
    results.emplace_back(defenseId, !hasOffenseSucceeded, distanceToGoal, driveNumber, driveDistance);
}

void FootballGame::increaseTeamStats(int index, int value) {
    (IsHomeOnOffense() ? homeTeamStats : visitorTeamStats)[index] += value;
}

void FootballGame::addYardsStatsForPlayer(const FootballPlayer& player, int yards) {
    (IsHomeOnOffense() ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards)[player.id] += yards;
}

void FootballGame::AwardTrainingPoints(const Play& play, const FootballPlayer& player, int points) {
    // An offensive player belongs to the side that had the ball at the snap, a defender to the
    // other. With the visitors on offense, a defender gives false == false, so he is a home
    // player. The side at the snap is used because the ball may have changed hands since.
    const bool isHomePlayer = player.isOffensive() == play.isHomeOnOffense;
    (isHomePlayer ? HomeTrainingPointsBonus : VisitorTrainingPointsBonus) += points;
    play.personaEngine.OnTrainingBonusEarned(player, points);
}

}  // namespace torvek
