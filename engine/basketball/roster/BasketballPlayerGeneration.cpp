/*
 * Creates players from a position, a level and a coefficient, and derives rates for players who
 * come with career totals. GeneratePlayer works from rates to totals: it draws the rates, then
 * multiplies them by initialGames to make up a history. CalculateBaseStats works the other way and
 * divides the totals by the games. Both use InitDefenseRating, which adds to the rating that the
 * constructor drew and needs the steal and block rates to be set by then.
 */
#include <utility>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/model/UniversityData.h"

namespace torvek {
namespace {

using Player = BasketballPlayer;

constexpr int MIN_NATURAL_DEFENSE = 10;
// Steals and blocks can add up to 40 to this, so 60 could become 100 and is cut to
// MAX_INITIAL_DEFENSE.
constexpr int MAX_NATURAL_DEFENSE = 60;

// A coefficient below this, COEFF_BY_LEVEL included, means that the level decides.
constexpr double MIN_GIVEN_COEFF = 0.1;
constexpr double ALL_STAR_COEFF = 1.15;  // stars stand out less than in the other sports
constexpr double GOOD_ROOKIE_COEFF = 1.1;

constexpr int GAMES_PER_LEVEL = 60;
constexpr int SHOTS_PER_GAME = 12;
constexpr double PASSING_SKILL = 4;  // of a point guard; each position further from him has one less
constexpr double MAX_FREE_THROW_PERCENTAGE = 0.95;

// How a position departs from the league's averages.
struct PositionStyle {
    // This one is added while the others multiply, so the defaults of 0 and 1 leave the average as
    // it is.
    double extraAssists = 0;
    double steals = 1;
    double blocks = 1;
    double freeThrows = 1;
};

// Fields not named in a case keep their defaults. A small forward, like an unknown position, gets
// the plain averages.
PositionStyle StyleOf(int position) {
    switch (position) {
        case Player::POSITION_PG: return {.extraAssists = 0.5, .steals = 2};
        case Player::POSITION_SG: return {.freeThrows = 1.05};
        case Player::POSITION_PF: return {.blocks = 5};
        // Seven times the league's 0.3 is 2.1 blocks, enough for the full 20 points in
        // DefenseFromStops; a power forward's 1.5 earns 10.
        case Player::POSITION_CENTER: return {.blocks = 7, .freeThrows = 0.9};
        default: return {};
    }
}

// A single roll picks the band: roughly a fifth each for the first two, three tenths for the plain
// 1, a fifth for good rookies and a tenth for stars.
double DrawRookieCoeff() {
    const int roll = RandomExtension::NextInt(0, 100);
    if (roll < 20) return Player::ROOKIE_LEVEL_COEFF;
    if (roll < 40) return RandomExtension::NextDouble(Player::ROOKIE_LEVEL_COEFF, Player::ELITE_LEVEL_COEFF);
    if (roll < 70) return 1;
    return roll < 90 ? GOOD_ROOKIE_COEFF : ALL_STAR_COEFF;
}

void DrawRates(Player& player, double coeff) {
    // Each call draws a new variation, so one rate can come out high and another low, while the
    // coefficient is common to them all.
    const auto around = [coeff](double average) { return coeff * (Player::GetGenVariation() * average); };
    const PositionStyle style = StyleOf(player.Position);

    player.BaseFieldGoalPercentage = around(Player::LEAGUE_TWO_POINTS);
    player.Base3FieldGoalPercentage = around(Player::LEAGUE_THREE_POINTS);

    // With no variation and a coefficient of 1, a point guard gets 4 * 12/7 + 0.5, about 7.4
    // assists. A center gets 4 - 4 = 0, and below 0 on a low draw, hence the floor.
    const double assists = (around(PASSING_SKILL) - player.Position) * Player::LEAGUE_ASSISTS_PER_GAME;
    player.BaseAssistsPerGame = std::max(Player::MIN_ASSISTS_PER_GAME, assists + style.extraAssists);

    // A point guard, at position 0, is meant to get no rebounds at all.
    const double rebounds = around(player.Position) * Player::LEAGUE_REBOUNDS_PER_GAME;
    // An average center has 4 * 3.125 = 12.5 rebounds; a share of 0.8 splits them into 10
    // defensive and 2.5 offensive.
    const double defensiveShare = RandomExtension::NextDouble(0.6, 0.9);
    player.BaseOffenseReboundsPerGame = rebounds * (1 - defensiveShare);
    player.BaseDefenseReboundsPerGame = rebounds * defensiveShare;

    player.BaseStealsPerGame = around(Player::LEAGUE_STEALS_PER_GAME) * style.steals;
    player.BaseBlocksPerGame = around(Player::LEAGUE_BLOCKS_PER_GAME) * style.blocks;
    player.BaseTurnoversPerGame = around(Player::LEAGUE_TURNOVERS_PER_GAME);
    player.BaseFoulsPerGame = around(Player::LEAGUE_FOULS_PER_GAME);
    // Without the cap a star shooting guard could pass 1: 1.05 * 1.15 * 1.1 * 0.755 is about
    // 1.003.
    player.BaseFreeThrowsPercentage =
        std::min(style.freeThrows * around(Player::LEAGUE_FREE_THROW_PERCENTAGE), MAX_FREE_THROW_PERCENTAGE);
}

double DrawThreesPerGame(const Player& player) {
    // Before variation this runs from 3.5 for a point guard down to 0.7 for a center; guards then
    // get up to twice as much.
    const double threes = (Player::POSITION_COUNT - player.Position) * 0.7 * Player::GetGenVariation();
    return player.IsGuard() ? threes * RandomExtension::NextDouble(1.0, 2.0) : threes;
}

// The career that his rates would have given him.
void MakeUpHistory(Player& player, double shotsPerGame) {
    // Needs initialGames to be set already; with 0 games each total would be 0.
    const auto total = [&player](double perGame) { return ToInt(perGame * player.initialGames); };

    player.CareerFieldGoalsAttempts = total(shotsPerGame);
    // Made shots are taken from the attempts, so the totals agree with the rate: 720 attempts at
    // 0.45 give 324.
    player.CareerFieldGoalsMade = ToInt(player.BaseFieldGoalPercentage * player.CareerFieldGoalsAttempts);
    player.Career3FieldGoalsAttempts = total(DrawThreesPerGame(player));
    player.Career3FieldGoalsMade = ToInt(player.Base3FieldGoalPercentage * player.Career3FieldGoalsAttempts);
    player.careerAssists = total(player.BaseAssistsPerGame);
    player.careerOffensiveRebounds = total(player.BaseOffenseReboundsPerGame);
    player.careerDefensiveRebounds = total(player.BaseDefenseReboundsPerGame);
    player.careerSteals = total(player.BaseStealsPerGame);
    player.careerBlocks = total(player.BaseBlocksPerGame);
    player.careerTurnovers = total(player.BaseTurnoversPerGame);
    player.careerFreeThrowsAttempts = ToInt(RandomExtension::NextDouble(0.15, 0.25) * player.CareerFieldGoalsAttempts);
    player.careerFreeThrowsMade = ToInt(player.BaseFreeThrowsPercentage * player.careerFreeThrowsAttempts);
}

// Exactly 1 stop a game earns nothing, 1.5 earns 10, and 2 or more earns 20.
int DefenseFromStops(double stopsPerGame) {
    if (stopsPerGame >= 2) return 20;
    return stopsPerGame > 1 ? 10 : 0;
}

}  // namespace

BasketballPlayer::BasketballPlayer()
    : DefenseRating(RandomExtension::NextInt(MIN_NATURAL_DEFENSE, MAX_NATURAL_DEFENSE)) {}

std::shared_ptr<BasketballPlayer> BasketballPlayer::GeneratePlayer(std::string name, int position, int level,
                                                                   double initialCoeff) {
    auto player = std::make_shared<BasketballPlayer>();
    player->name = std::move(name);
    player->playerLevel = level;
    player->Position = position;

    // Asked for once and reused, because for a rookie each call to GetCoeffByLevel rolls anew. It
    // reads playerLevel, which is why the level is set above.
    const double coeff = initialCoeff < MIN_GIVEN_COEFF ? player->GetCoeffByLevel() : initialCoeff;
    // Level 2 with a coefficient of 1 gives 3 * 60 = 180 games, varied to between 162 and 198.
    player->initialGames = ToInt((level + 1) * GAMES_PER_LEVEL * coeff * GetGenVariation());
    const double shotsPerGame = coeff * SHOTS_PER_GAME * GetGenVariation();
    DrawRates(*player, coeff);
    MakeUpHistory(*player, shotsPerGame);
    player->InitDefenseRating();
    // Scoring is not drawn but follows from the made-up totals, so this has to come after
    // MakeUpHistory.
    player->BasePointsPerGame = player->GetCareerPtsPerGame();
    return player;
}

double BasketballPlayer::GetGenVariation() {
    return RandomExtension::NextDouble(GENERATE_MIN_AMPLITUDE, GENERATE_MAX_AMPLITUDE);
}

double BasketballPlayer::GetCoeffByLevel() const {
    switch (playerLevel) {
        case PLAYER_LEVEL_ROOKIE: return DrawRookieCoeff();
        case PLAYER_LEVEL_ELITE: return ELITE_LEVEL_COEFF;
        case PLAYER_LEVEL_ALL_STAR: return ALL_STAR_COEFF;
        default: return 1;
    }
}

void BasketballPlayer::InitDefenseRating() {
    const int earned = DefenseFromStops(BaseStealsPerGame) + DefenseFromStops(BaseBlocksPerGame);
    DefenseRating = std::min(DefenseRating + earned, MAX_INITIAL_DEFENSE);
}

void BasketballPlayer::CalculateBaseStats() {
    BasePointsPerGame = GetCareerPtsPerGame();
    BaseFieldGoalPercentage = Ratio(CareerFieldGoalsMade, CareerFieldGoalsAttempts);
    Base3FieldGoalPercentage = Ratio(Career3FieldGoalsMade, Career3FieldGoalsAttempts);
    BaseFreeThrowsPercentage = Ratio(careerFreeThrowsMade, careerFreeThrowsAttempts);
    // These rates divide by initialGames, the games that came with the totals. Fouls have no
    // career total, so BaseFoulsPerGame is left as it was.
    BaseAssistsPerGame = Ratio(careerAssists, initialGames);
    BaseStealsPerGame = Ratio(careerSteals, initialGames);
    BaseBlocksPerGame = Ratio(careerBlocks, initialGames);
    BaseOffenseReboundsPerGame = Ratio(careerOffensiveRebounds, initialGames);
    BaseDefenseReboundsPerGame = Ratio(careerDefensiveRebounds, initialGames);
    BaseTurnoversPerGame = Ratio(careerTurnovers, initialGames);
    InitDefenseRating();
}

void BasketballPlayer::ApplyUniversitySpecialty(int strategy) {
    switch (strategy) {
        case UniversityData::STRATEGY_SHOOTING: BaseFieldGoalPercentage += 0.01; break;
        case UniversityData::STRATEGY_REBOUNDS: BaseDefenseReboundsPerGame += 0.5; break;
        case UniversityData::STRATEGY_ASSISTS: BaseAssistsPerGame += 0.2; break;
        // Not held to MAX_INITIAL_DEFENSE: a rating of 99 becomes 104, which Reach allows for.
        case UniversityData::STRATEGY_DEFENSE: DefenseRating += DEFENSE_SPECIALTY_GAIN; break;
        default: break;
    }
}

}  // namespace torvek
