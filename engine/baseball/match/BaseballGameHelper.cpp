/*
 * Works out the odds of single plays and draws their outcomes at random. For a plate appearance,
 * the two players' records give a base chance of a hit, which is then shifted by edges, scaled by
 * factors, shifted once more by the defense and finally bounded. getHitResult rolls against that
 * chance and then draws either the kind of hit or the way the turn ended without one. Errors and
 * steals have rolls of their own. The draws only read the players, so booking a result is up to
 * the caller.
 */
#include "engine/baseball/match/BaseballGameHelper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/match/BaseballGame.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek::BaseballGameHelper {
namespace {

using RandomExtension::NextDouble;
namespace Consts = BaseballGameConsts;

// Energy counts half as much again as morale. At these totals a player performs exactly to his record.
constexpr double ENERGY_WEIGHT = 1.5;
// A batter with energy 50, morale 50 and no bonus is right here: 1.5 * 50 + 50 = 125. A pitcher
// with the same energy needs a morale of 60 to reach his 135.
constexpr double USUAL_BATTER_CONDITION = 125;
constexpr double USUAL_PITCHER_CONDITION = 135;
// Ten points of condition above or below the usual total change the adjusted count by 10 / 1000,
// or one percent.
constexpr double CONDITION_SCALE = 1000;

// What is added to the chance of a hit.
constexpr double POSITION_EDGE = 0.01;
constexpr double EDGE_PER_TRAINING = 0.001;
constexpr double EDGE_PER_POTENTIAL = 0.002;
constexpr double SPENT_PITCHER_EDGE = 0.05;
constexpr double PLATOON_EDGE = 0.025;
constexpr double HARD_MODE_EDGE = 0.02;
constexpr double EXTREME_MODE_EDGE = 0.04;
constexpr double SLUGFEST_EDGE = 0.05;
constexpr double DEFENSE_SCALE = 1000;
constexpr int AVERAGE_DEFENSE = 50;
constexpr int AVERAGE_DEFENSE_WHEN_COACHED = 45;

// What multiplies or bounds it.
constexpr double INJURED_BATTER_FACTOR = 0.9;
constexpr double INJURED_PITCHER_FACTOR = 1.1;
constexpr double UNBELIEVABLE_ERA = 1.2;
constexpr double AUTO_BALANCE_CHANGE_LATITUDE_V3 = 0.225;
constexpr double MAX_GAIN_ON_AVERAGE = 1.15;
constexpr double V3_LEEWAY = 1.1;
constexpr float MIN_CHANCE_IN_ENDLESS_GAME = 0.26f;  // a single-precision figure, as the other rates
constexpr double MIN_MULTIPLAYER_CHANCE = 0.15;

// The kinds of hit. The pitcher's share of triples is above that of doubles on purpose.
constexpr double HOMERUN_FACTOR = 3.25;
constexpr double HOMERUN_FACTOR_WHEN_COACHED = 3.252;
constexpr double PITCHER_WEIGHT = 0.5;
constexpr double TRIPLES_PER_HIT_ALLOWED = 0.24;
constexpr double DOUBLES_PER_HIT_ALLOWED = 0.174;

constexpr double ERROR_CHANCE = 0.04;
constexpr double HARD_MODE_ERROR_CHANCE = 0.1;
constexpr double HARD_MODE_STEAL_MALUS = 0.2;
constexpr double MAX_STEAL_RATE = 0.9;
constexpr double PYTHAGOREAN_EXPONENT = 1.83;

template <class... Values>
void Trace([[maybe_unused]] std::string_view text, [[maybe_unused]] const Values&... values) {
    // The formatting is left out at compile time while the flag is off, but callers still evaluate
    // the arguments, so a side effect in one of them would happen either way.
    if constexpr (IsInDebugMode) Logger::Log(StringExtensions::format(text, values...));
}

// A game without a config counts as not being in hard mode.
bool IsHardMode(const BaseballGameConfig* gameConfig) {
    return gameConfig && gameConfig->isHardMode;
}

double Condition(const SportsPlayer& player, float bonus) {
    return ENERGY_WEIGHT * player.energy + player.morale + bonus;
}

// A batter in good shape counts as having needed fewer turns for his hits.
double AdjustedPlateAppearances(const PlateAppearance& plate) {
    const double form = (Condition(plate.batter, plate.batterBonus) - USUAL_BATTER_CONDITION) / CONDITION_SCALE;
    // With a condition of 225 the form is 0.1, so 500 appearances count as 450 and each rate taken
    // per appearance goes up by a ninth.
    const double appearances = plate.batter.PlateAppearances() * (1 - form);
    // DrawKindOfHit divides by this, so a batter without appearances must not yield zero. With no
    // hits on record either, his own share is then 0 / 0.1 = 0.
    return appearances == 0 ? 0.1 : appearances;
}

// A pitcher in good shape counts as having spread his hits over more batters.
double AdjustedBattersFaced(const PlateAppearance& plate) {
    // The sign is the reverse of the batter's: a condition of 185 gives a form of 0.05, so 600
    // batters faced count as 630 and the hits allowed per batter drop.
    const double form = (Condition(plate.pitcher, plate.pitcherBonus) - USUAL_PITCHER_CONDITION) / CONDITION_SCALE;
    return plate.pitcher.BattersFaced() * (1 + form);
}

// The season's balance level holds back whichever side has the upper hand. Stars whom it would help get the opposite.
double LeagueAverage(const PlateAppearance& plate) {
    // Positive levels raise the average and so favour pitchers, negative ones favour batters. At
    // level 1 or above, a pitcher with an era of 1.2 gets the 0.2 meant for the far negative end,
    // which makes hits off him easier.
    const int level = plate.shouldBalancePitching;
    if (level >= 1) {
        const double era = plate.pitcher.Era();
        // The lowest bound has to come first, because an era of 1.2 also passes the next check and
        // would get the milder 0.24.
        if (era <= 1.25) return AVG_AVG_BALANCE_INSANELY_LOW;
        if (era <= 1.8) return AVG_AVG_BALANCE_LOW;
        if (era <= Consts::PITCHER_NO_AUTO_BALANCE_THRESHOLD) return AVG_AVG;
    } else if (level <= -1) {
        const double ops = plate.batter.CareerOps();
        if (ops >= 1.2) return AVG_AVG_BALANCE_INSANE;
        if (ops >= 1.1) return AVG_AVG_BALANCE_HIGH;
        // Under V3 a batter in this band gets no exemption and goes on to the table like anyone
        // else.
        if (ops >= Consts::BATTER_NO_AUTO_BALANCE_THRESHOLD && !plate.isUsingAutoBalanceV3) return AVG_AVG;
    }

    constexpr int MAX_LEVEL = 3;
    static constexpr std::array BY_LEVEL = {
        AVG_AVG_BALANCE_INSANELY_LOW, AVG_AVG_BALANCE_VERY_LOW,  AVG_AVG_BALANCE_LOW,   AVG_AVG,
        AVG_AVG_BALANCE_HIGH,         AVG_AVG_BALANCE_VERY_HIGH, AVG_AVG_BALANCE_INSANE};
    // Adding MAX_LEVEL turns levels -3 to 3 into indexes 0 to 6: level 0 reads index 3, which is
    // 0.26, and level 2 reads index 5, which is 0.34. A level outside the table gets the neutral
    // average.
    return level < -MAX_LEVEL || level > MAX_LEVEL ? AVG_AVG : BY_LEVEL[level + MAX_LEVEL];
}

double MatchUpChance(const PlateAppearance& plate) {
    const BaseballPitcher& pitcher = plate.pitcher;
    const double averageAgainst = pitcher.Hits() / AdjustedBattersFaced(plate);
    Trace("{0} is at bat with average {1}", plate.batter.name, plate.batter.Average());
    Trace("{0} is pitching with base batters faced {1} and op avg {2}", pitcher.name, pitcher.BattersFaced(),
          pitcher.OppAverage());
    Trace("{0} adjusted batters faced $battersFaced. Op avg is {1}", pitcher.name, averageAgainst);
    return getAdvancedLog5Probability(plate.batter.Average(), averageAgainst, LeagueAverage(plate));
}

double PositionEdge(const BaseballBatter& batter) {
    // Each of the two flags counts as 0 or 1, so a batter for whom both hold gains 0.02.
    return POSITION_EDGE * (batter.isPlayIngAtPreferredPosition() + batter.IsDesignatedHitter());
}

// A batter's hits bonus only shows once he has also been trained.
double TrainingEdge(const BaseballBatter& batter, const BaseballPitcher& pitcher) {
    // Take a trained batter with 10 bonus hits and a pitcher with a training bonus of 4: the edge
    // is 0.001 * (10 - 4) = 0.006. A negative pitcher bonus counts as zero, so it never helps the
    // batter.
    return EDGE_PER_TRAINING * ((batter.TrainingBonus > 0 ? batter.BonusHits : 0) - std::max(0, pitcher.TrainingBonus));
}

double GameModeEdge(const PlateAppearance& plate) {
    const BaseballGameConfig* config = plate.gameConfig;
    if (!config) return 0;

    double edge = 0;
    if (!config->userTeamId.empty()) {
        // The two flags add up: with both set the handicap is 0.02 + 0.04 = 0.06, taken from the
        // user's team at bat and given to its opponents.
        const double handicap = HARD_MODE_EDGE * config->isHardMode + EXTREME_MODE_EDGE * config->isExtremeMode;
        edge += plate.isPlayerTeam ? -handicap : handicap;
    }
    // This needs no user team and holds for the catchers of both sides.
    if (config->isCatcherSlugfest && plate.batter.currentPosition == BaseballBatter::CATCHER_POSITION) {
        edge += SLUGFEST_EDGE;
    }
    return edge;
}

// Results feed the very rates that decide the next ones, so a career that drifts too far is pulled back.
double PitcherBalance(const BaseballPitcher& pitcher) {
    // Without a starting figure there is no drift to measure, so the chance is left as it is.
    if (pitcher.BaseCareerEra <= 0) return 1;
    const double era = pitcher.Era();
    // From a base era of 4.00, hits are halved above 6.80 and doubled below 2.80. This check comes
    // before the fixed 1.2 limit, so a very low base can still lead to halving.
    if (era > (1 + AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS) * pitcher.BaseCareerEra) return 0.5;
    return era < AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS * pitcher.BaseCareerEra || era < UNBELIEVABLE_ERA ? 2 : 1;
}

double BatterBalance(const BaseballBatter& batter, bool isUsingAutoBalanceV3) {
    if (batter.BaseCareerOps <= 0) return 1;
    const double latitude = isUsingAutoBalanceV3 ? AUTO_BALANCE_CHANGE_LATITUDE_V3 : AUTO_BALANCE_CHANGE_LATITUDE;
    const double ops = batter.CareerOps();
    // From a base ops of 0.800, hits are halved above 0.920 and doubled below 0.680. Under V3 the
    // bounds widen to 0.980 and 0.620.
    if (ops > (1 + latitude) * batter.BaseCareerOps) return 0.5;
    return ops < (1 - latitude) * batter.BaseCareerOps ? 2 : 1;
}

// Hits come ever more easily in a game that will not end.
struct Lateness {
    double factor;
    // The cap has to grow with the factor, or WithinLimits would cut the gain back to the ordinary
    // maximum.
    double cap;
};

Lateness LatenessOf(int inning) {
    if (inning > Consts::INNINGS_BEFORE_STUPID_GAME) return {3, 0.96};
    if (inning > Consts::INNINGS_BEFORE_LATE_GAME) return {1.2, 0.48};
    return {1, MAX_AVG};
}

double DefenseEdge(const PlateAppearance& plate) {
    const bool isCoached = plate.pitchingTeamStrategy == BaseballTeam::COACHING_FOCUS_DEFENSE;
    // A rating of 70 takes 0.02 off the chance, and 0.025 with defense coaching, which is
    // therefore worth five points of rating.
    return ((isCoached ? AVERAGE_DEFENSE_WHEN_COACHED : AVERAGE_DEFENSE) - plate.defenseRating) / DEFENSE_SCALE;
}

double WithinLimits(double chance, const PlateAppearance& plate) {
    // A batter averaging 0.250 is held to 0.2875, or to 0.31625 under V3, whatever edges he has
    // gathered.
    const double ownLimit = MAX_GAIN_ON_AVERAGE * plate.batter.Average() * (plate.isUsingAutoBalanceV3 ? V3_LEEWAY : 1);
    // The upper limits come before the floors, so a floor wins where they cross: a batter
    // averaging 0.100 is held to 0.115 and then lifted to 0.15 in multiplayer.
    chance = std::min({chance, ownLimit, LatenessOf(plate.currentInning).cap});
    if (plate.currentInning > Consts::INNINGS_BEFORE_STUPID_GAME)
        chance = std::max(chance, static_cast<double>(MIN_CHANCE_IN_ENDLESS_GAME));
    if (plate.gameConfig && plate.gameConfig->isMpMode) chance = std::max(chance, MIN_MULTIPLAYER_CHANCE);
    return chance;
}

int DrawKindOfHit(const PlateAppearance& plate) {
    const BaseballBatter& batter = plate.batter;
    const double appearances = AdjustedPlateAppearances(plate);
    const double battersFaced = AdjustedBattersFaced(plate);
    // The pitcher's hits are already halved here, so the triple and double shares below must not
    // apply PITCHER_WEIGHT again.
    const double hitsAllowed = PITCHER_WEIGHT * plate.pitcher.Hits() / battersFaced;
    const bool isCoached = plate.battingTeamStrategy == BaseballTeam::COACHING_FOCUS_HR;

    // One roll is held against a growing bound, so each kind owns a slice and singles get the
    // rest. Say the batter has 20 homers, 5 triples and 30 doubles in 500 adjusted appearances,
    // and the pitcher 160 hits and 16 homers over 800 batters. The bounds become 0.14, 0.174 and
    // 0.2514, so a roll of 0.2 is a double. A fresh roll for each kind would change these odds.
    const double roll = NextDouble();
    double bound = (isCoached ? HOMERUN_FACTOR_WHEN_COACHED : HOMERUN_FACTOR) * batter.Homeruns() / appearances +
                   PITCHER_WEIGHT * plate.pitcher.Homeruns() / battersFaced;
    if (roll < bound) return GameHit::HOMERUN;
    bound += batter.TripleHits() / appearances + TRIPLES_PER_HIT_ALLOWED * hitsAllowed;
    if (roll < bound) return GameHit::TRIPLE;
    bound += batter.DoubleHits() / appearances + DOUBLES_PER_HIT_ALLOWED * hitsAllowed;
    return roll < bound ? GameHit::DOUBLE : GameHit::SINGLE;
}

// Whether something happens of which both players have such a career total.
bool DrawByTotals(const PlateAppearance& plate, double ofBatter, double ofPitcher) {
    const double batterRate = Ratio(ofBatter, plate.batter.PlateAppearances());
    // The pitcher's rate is per out, not per batter faced.
    const double pitcherRate = Ratio(ofPitcher, Consts::OUTS_PER_INNING * plate.pitcher.inningsPlayed());
    // The higher rate goes first whichever player it belongs to, so the draw doesn't depend on who
    // brought which rate.
    return NextDouble() < getBasicProbability(std::max(batterRate, pitcherRate), std::min(batterRate, pitcherRate));
}

int DrawWithoutHit(const PlateAppearance& plate) {
    // Each draw only gets what the one before left over: with a walk chance of 0.1 and a strikeout
    // chance of 0.2, strikeouts end 0.9 * 0.2 = 0.18 of these turns.
    if (DrawByTotals(plate, plate.batter.Walks(), plate.pitcher.Walks())) return GameHit::WALK;
    if (DrawByTotals(plate, plate.batter.Strikeouts(), plate.pitcher.Strikeouts())) return GameHit::STRIKEOUT;
    // With two outs a sacrifice would end the inning, so it is ruled out before any roll is made.
    if (plate.numberOfOuts <= 1 && NextDouble() < plate.batter.SluggingAverage()) return GameHit::SACRIFICE;
    return GameHit::OUT;
}

// The result is in percent, and tryToStealBase turns it into a share. No catcher at all is the
// easiest case for a runner.
double ThrowOutPercentage(const BaseballBatter* catcher) {
    if (!catcher) return 15;
    switch (catcher->playerLevel) {
        case SportsPlayer::PLAYER_LEVEL_ROOKIE: return 20;
        case SportsPlayer::PLAYER_LEVEL_ELITE: return 40;
        case SportsPlayer::PLAYER_LEVEL_ALL_STAR: return 50;
        default: return 30;
    }
}

}  // namespace

// The order of the steps sets their weight. Edges added early are scaled by the later factors,
// while the defense comes after them and counts in full: 0.25 plus the platoon edge is 0.275, an
// injured batter brings it to 0.2475, and a defense of 70 leaves 0.2275.
double GetHitProbability(const PlateAppearance& plate) {
    const BaseballBatter& batter = plate.batter;
    const BaseballPitcher& pitcher = plate.pitcher;

    double chance = MatchUpChance(plate);
    Trace("Hit probability is {0}", chance);
    chance += PositionEdge(batter);
    Trace("Hit probability before bonus {0}", chance);
    chance += TrainingEdge(batter, pitcher);
    Trace("Hit probability before potential {0}", chance);
    chance += EDGE_PER_POTENTIAL * (batter.PotentialBonus - pitcher.PotentialBonus);
    if (pitcher.energy == 0) chance += SPENT_PITCHER_EDGE;
    Trace("Hit probability before platoon {0}", chance);
    if (batter.hand != pitcher.hand || batter.IsSwitchHitter) chance += PLATOON_EDGE;
    Trace("Hit probability before game config {0}", chance);
    chance += GameModeEdge(plate);
    if (batter.IsInjured()) chance *= INJURED_BATTER_FACTOR;
    if (pitcher.IsInjured()) chance *= INJURED_PITCHER_FACTOR;
    Trace("Hit probability before Auto balance {0}", chance);
    // The two factors multiply, so together they range from 0.25 to 4.
    chance *= PitcherBalance(pitcher) * BatterBalance(batter, plate.isUsingAutoBalanceV3);
    chance *= LatenessOf(plate.currentInning).factor;
    Trace("Hit probability before defense {0}", chance);
    chance = WithinLimits(chance + DefenseEdge(plate), plate);
    Trace("Final hit probability is {0}", chance);
    return chance;
}

int getHitResult(const PlateAppearance& plate) {
    const double chance = GetHitProbability(plate);
    return NextDouble() < chance ? DrawKindOfHit(plate) : DrawWithoutHit(plate);
}

std::pair<bool, BaseballBatter*> isItAnError(std::span<BaseballBatter* const> listDefenders,
                                             const BaseballGameConfig* gameConfig) {
    BaseballBatter* defender = ListExtensions::Sample(listDefenders);
    if (!defender) return {false, nullptr};
    const double usualChance = IsHardMode(gameConfig) ? HARD_MODE_ERROR_CHANCE : ERROR_CHANCE;
    // A rating of 70 brings the usual 0.04 down to 0.02, and a rating of 10 doubles it to 0.08.
    // The fielder is returned whether or not he errs.
    return {NextDouble() < usualChance - (defender->DefenseRating - AVERAGE_DEFENSE) / DEFENSE_SCALE, defender};
}

bool tryToStealBase(const BaseballBatter* catcher, double initialStealPercentage,
                    const BaseballGameConfig* gameConfig) {
    const double allowed = 1 - ThrowOutPercentage(catcher) / 100;
    // The hard mode malus comes off before the cap, for a runner of either team. The cap leaves at
    // least 0.1 for failure, so the runner can still be caught.
    const double runnerRate =
        std::min(MAX_STEAL_RATE, initialStealPercentage / 100 - (IsHardMode(gameConfig) ? HARD_MODE_STEAL_MALUS : 0));
    // The two outcomes are weighted and then normalised. A catcher at 30 percent and a runner at
    // 80 give 0.7 * 0.8 = 0.56 for success and 0.3 * 0.2 = 0.06 for failure, before each is
    // divided by its league figure.
    const double safe = allowed * runnerRate / Consts::LEAGUE_STEALS_SUCCESS;
    const double caught = (1 - allowed) * (1 - runnerRate) / Consts::LEAGUE_STEALS_ATTEMPTS;
    return NextDouble() < safe / (safe + caught);
}

BaseballPitcherList GetPossibleRelievers(const BaseballGame& game, const BaseballTeam& team) {
    const BullpenManager& bullpen = game.GetBullpenManager(team);
    return ListExtensions::Where(team.ListRelievers(),
                                 [&bullpen](const auto& pitcher) { return !bullpen.hasRelieverPlayed(*pitcher); });
}

double getPythagoreanProjection(const BaseballTeam& team) {
    const double scored = ListExtensions::SumBy(team.listBatters, &BaseballBatter::seasonRuns);
    const double allowed = ListExtensions::SumBy(team.listPitchers, &BaseballPitcher::seasonRuns);
    // The zero check protects the division. With 700 runs scored and 350 allowed the result is
    // about 0.78, and equal totals give 0.5.
    return scored == 0 ? 0 : 1 / (std::pow(allowed / scored, PYTHAGOREAN_EXPONENT) + 1);
}

}  // namespace torvek::BaseballGameHelper
