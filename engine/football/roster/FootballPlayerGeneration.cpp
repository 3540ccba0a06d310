/*
 * Makes new players by inventing a career that fits their position and level. generatePlayer sets
 * name, level and position, picks a coefficient, draws the past games and then lets
 * CareerGenerator fill the matching counters. Those steps depend on one another, so their order
 * counts. Figures are mostly a league average times the coefficient times a random factor, while
 * successes are derived from attempts so that they stay below them. A college specialty can be
 * applied afterwards as a small change to the finished counters.
 */
#include <cmath>
#include <utility>

#include "engine/core/util/RandomExtension.h"
#include "engine/football/roster/FootballGameConsts.h"
#include "engine/football/roster/FootballPlayer.h"

namespace torvek {
namespace {

using namespace FootballGameConsts;

// A coefficient below this, COEFF_BY_LEVEL included, is taken to mean that the level decides.
constexpr double MIN_COEFF = 0.1;
constexpr int GAMES_PER_LEVEL = 12;

constexpr int CHANCE_OF_GIFTED_LINEMAN = 4;
// A fixed rating, not a minimum: it also replaces a roll that would have given 95.
constexpr int GIFTED_LINE_RATING = 85;

// What a college can be known for, and the mark that it leaves.
enum Specialty { PASSING, RUSHING, RECEIVING, DEFENSE };
// Taking away attempts but no completions lifts the rate: 350 of 580 is 60.3 percent, 350 of 555
// is 63.1.
constexpr int SPARED_INCOMPLETIONS = 25;
constexpr int EXTRA_RUSHING_YARDS = 50;
constexpr int SPARED_DROPS = 10;
constexpr int EXTRA_LINE_RATING = 5;

double DrawVariation() {
    return RandomExtension::NextDouble(FootballPlayer::GENERATE_MIN_AMPLITUDE, FootballPlayer::GENERATE_MAX_AMPLITUDE);
}

// From 51 to 95, the high ones rarer.
int GetLineRating() {
    // The exponential bends the scale: a roll of 50 gives 70, below the middle of the range, and a
    // roll of 100 gives 95.
    const int roll = RandomExtension::RollD100();
    if (RandomExtension::RollD100() <= CHANCE_OF_GIFTED_LINEMAN) return GIFTED_LINE_RATING;
    return ToInt(std::exp(0.0062 * roll) * 51.407);
}

// Makes up the past of a new player, one group of counters at a time.
struct CareerGenerator {
    // Draws a new variation on each call, so two counters of one player vary independently. With a
    // coefficient of 1, an average of 580 gives roughly 493 to 667.
    int GenerateCarac(double base) const { return ToInt(base * coeff * DrawVariation()); }
    // Needs initialGames to be set already. That number was itself scaled by the coefficient, so
    // these totals follow its square: half the coefficient gives about a quarter.
    int GeneratePerGame(int base) const { return GenerateCarac(player.initialGames * base); }

    void Passing() const {
        player.careerPassingAttempts = GenerateCarac(AVERAGE_PASSING_ATTEMPTS);
        // Completions follow from the attempts already drawn, within a tenth of the usual rate.
        // That keeps the rate between about 54 and 66 percent, where two separate draws could
        // wander much further apart.
        const double usualMade = Ratio(player.careerPassingAttempts * AVERAGE_PASSING_MADE, AVERAGE_PASSING_ATTEMPTS);
        player.careerPassingMade = ToInt(usualMade * RandomExtension::NextDouble(0.9, 1.1));
        player.careerPassingInterceptions = GenerateCarac(AVERAGE_PASSING_INT);
        player.careerPassingTotalYards = GenerateCarac(AVERAGE_PASSING_YARDS);
        player.careerPassingSacks = GenerateCarac(AVERAGE_PASSING_SACKS);
        player.careerPassingTouchdown = GenerateCarac(AVERAGE_PASSING_TD);
    }

    void Rushing() const {
        player.careerRushingAttempts = GenerateCarac(AVERAGE_RUSHING_MADE);
        player.careerRushingYards = GenerateCarac(AVERAGE_RUSHING_YARDS);
    }

    void Receiving() const {
        player.careerReceivingTargets = GenerateCarac(AVERAGE_RECEIVING_TARGETS);
        // Starts from a double, so the division keeps its fraction; 115 / 163 in integers would be
        // 0. The rate falls between about 0.60 and 0.81, so receptions cannot exceed targets.
        const double catchRate = DrawVariation() * AVERAGE_RECEIVING_RECEPTIONS / AVERAGE_RECEIVING_TARGETS;
        player.careerReceivingReceptions = ToInt(catchRate * player.careerReceivingTargets);
        player.careerReceivingYards = GenerateCarac(AVERAGE_RECEIVING_YARDS);
    }

    // Fills passing for quarterbacks and receiving for backs, wide receivers and tight ends, while
    // rushing and both offensive line ratings go to everyone on offense. Centers, guards and
    // tackles thus have no passing or receiving figures.
    void Offense() const {
        const bool isBack = player.playerPosition == FootballPlayer::POSITION_HALFBACK ||
                            player.playerPosition == FootballPlayer::POSITION_FULLBACK;
        if (player.IsQuarterback()) Passing();
        if (isBack || player.isPotentialReceiver()) Receiving();
        Rushing();
        player.offensiveLinePassingRating = GetLineRating();
        player.offensiveLineRunningRating = GetLineRating();
    }

    void Defense() const {
        player.careerDefenseInterceptions = GeneratePerGame(AVERAGE_DEFENSE_INTERCEPTIONS);
        player.careerDefenseInterceptionsYards = GenerateCarac(AVERAGE_DEFENSE_YARDS);
        player.careerDefenseFumbles = GeneratePerGame(AVERAGE_DEFENSE_FUMBLES);
        player.careerDefenseSacks = GeneratePerGame(AVERAGE_DEFENSE_SACKS);
        player.careerDefenseTkl = GenerateCarac(AVERAGE_DEFENSE_TKL);
        player.careerDefenseTklAst = GenerateCarac(AVERAGE_DEFENSE_TKL_AST);
        player.defensiveLinePassingRating = GetLineRating();
        player.defensiveLineRunningRating = GetLineRating();
    }

    void Kicking() const {
        player.careerFgAttempts = GenerateCarac(AVERAGE_FG_ATTEMPTS);
        // Derived from the attempts, like receptions: about 0.69 to 0.93 of them are made, never
        // more than were tried.
        player.careerFgMade = ToInt(DrawVariation() * AVERAGE_FG_MADE / AVERAGE_FG_ATTEMPTS * player.careerFgAttempts);
        player.careerFgYards = GenerateCarac(AVERAGE_FG_YARDS);
    }

    void Punting() const {
        // Punts and yards are drawn separately, so the average punt varies too, from about 15 to
        // 28 yards around the usual 21.
        player.careerPuntsMade = GenerateCarac(AVERAGE_PUNTS_MADE);
        player.careerPuntsYards = GenerateCarac(AVERAGE_PUNTS_YARDS);
    }

    FootballPlayer& player;
    // Fixed for the whole career, so a strong coefficient lifts all of a player's groups alike.
    const double coeff;
};

}  // namespace

// Builds the player in dependent steps: level and position first, then the coefficient, the games,
// and the counters for his part of the team.
std::shared_ptr<FootballPlayer> FootballPlayer::generatePlayer(std::string name, int position, int level,
                                                               double initialCoeff) {
    auto player = std::make_shared<FootballPlayer>();
    player->name = std::move(name);
    player->playerLevel = level;
    player->playerPosition = position;

    // The level must already be set, because GetCoeffByLevel is asked of the player himself.
    const CareerGenerator career{*player, initialCoeff < MIN_COEFF ? player->GetCoeffByLevel() : initialCoeff};
    // Must precede Defense, whose per-game figures multiply this number. Level 2 gives 3 * 12 = 36
    // games before the coefficient and the variation.
    player->initialGames = career.GenerateCarac((level + 1) * GAMES_PER_LEVEL);
    if (player->isOffensive()) career.Offense();
    if (player->isDefensive()) career.Defense();
    if (position == POSITION_KICKER) career.Kicking();
    if (position == POSITION_KICKOFF_RETURNER) career.Punting();
    return player;
}

int FootballPlayer::ReplaceUnusedPosition(int position) {
    return IsUnusedPosition(position) ? RandomExtension::NextInt(POSITION_QUATERBACK, POSITION_TIGHT_END) : position;
}

// Leaves a college's mark on a finished career. A specialty that does not match his side of the
// ball changes nothing, and kickers and kickoff returners are never affected.
void FootballPlayer::ApplyUniversitySpecialty(int strategy) {
    if (isOffensive()) {
        // The test spares players who never passed, whose attempts would otherwise drop to -25.
        if (strategy == PASSING && careerPassingAttempts > 0) careerPassingAttempts -= SPARED_INCOMPLETIONS;
        // More yards from the same attempts raise the average: 1801 over 347 is 5.19 yards, 1851
        // is 5.33.
        if (strategy == RUSHING) careerRushingYards += EXTRA_RUSHING_YARDS;
        if (strategy == RECEIVING) careerReceivingTargets -= SPARED_DROPS;
    } else if (isDefensive() && strategy == DEFENSE) {
        defensiveLinePassingRating += EXTRA_LINE_RATING;
        defensiveLineRunningRating += EXTRA_LINE_RATING;
    }
}

}  // namespace torvek
