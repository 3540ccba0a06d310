#include "engine/basketball/roster/BasketballPlayer.h"

namespace torvek {
namespace {

using Player = BasketballPlayer;
using Reach = BasketballPlayer::Reach;

// One figure that the match engine plays with, and the span that the game's own players stay in. A figure below its
// span would help his side as surely as one above it: a negative turnover rate, say, is never stolen from.
struct Span {
    const char* name;
    double (*of)(const Player&);
    double lowest;
    double highest;
};

// Percentages and the defense rating have no floor: age takes from them every season, and less only weakens him.
constexpr double NO_FLOOR = -1e300;

constexpr Span SPANS[] = {
    {"playerLevel", [](const Player& p) -> double { return p.playerLevel; }, Player::PLAYER_LEVEL_ROOKIE, Reach::LEVEL},
    {"potential", [](const Player& p) -> double { return p.potential; }, 0, Reach::POTENTIAL},
    {"PotentialBonus", [](const Player& p) -> double { return p.PotentialBonus; }, 0, Reach::POTENTIAL},
    {"DefenseRating", [](const Player& p) -> double { return p.DefenseRating; }, NO_FLOOR, Reach::DEFENSE_RATING},
    {"TrainingBonus", [](const Player& p) -> double { return p.TrainingBonus; }, NO_FLOOR, Reach::TRAINING_BONUS},
    {"TrainingReboundsLevel", [](const Player& p) -> double { return p.TrainingReboundsLevel; }, 0,
     Reach::TRAINING_LEVEL},
    {"TrainingAssistsLevel", [](const Player& p) -> double { return p.TrainingAssistsLevel; }, 0,
     Reach::TRAINING_LEVEL},
    {"TrainingDefenseLevel", [](const Player& p) -> double { return p.TrainingDefenseLevel; }, 0,
     Reach::TRAINING_LEVEL},
    {"BasePointsPerGame", [](const Player& p) { return p.BasePointsPerGame; }, 0, Reach::POINTS_PER_GAME},
    {"BaseFieldGoalPercentage", [](const Player& p) { return p.BaseFieldGoalPercentage; }, NO_FLOOR, Reach::CHANCE},
    {"Base3FieldGoalPercentage", [](const Player& p) { return p.Base3FieldGoalPercentage; }, NO_FLOOR, Reach::CHANCE},
    {"BaseFreeThrowsPercentage", [](const Player& p) { return p.BaseFreeThrowsPercentage; }, NO_FLOOR, Reach::CHANCE},
    {"BaseOffenseReboundsPerGame", [](const Player& p) { return p.BaseOffenseReboundsPerGame; }, 0,
     Reach::REBOUNDS_PER_GAME},
    {"BaseDefenseReboundsPerGame", [](const Player& p) { return p.BaseDefenseReboundsPerGame; }, 0,
     Reach::REBOUNDS_PER_GAME},
    {"BaseAssistsPerGame", [](const Player& p) { return p.BaseAssistsPerGame; }, 0, Reach::ASSISTS_PER_GAME},
    {"BaseFoulsPerGame", [](const Player& p) { return p.BaseFoulsPerGame; }, 0, Reach::FOULS_PER_GAME},
    {"BaseStealsPerGame", [](const Player& p) { return p.BaseStealsPerGame; }, 0, Reach::STEALS_PER_GAME},
    {"BaseBlocksPerGame", [](const Player& p) { return p.BaseBlocksPerGame; }, 0, Reach::BLOCKS_PER_GAME},
    {"BaseTurnoversPerGame", [](const Player& p) { return p.BaseTurnoversPerGame; }, 0, Reach::TURNOVERS_PER_GAME},
};

}  // namespace

const char* BasketballPlayer::FigureBeyondReach() const {
    for (const Span& span : SPANS) {
        const double figure = span.of(*this);
        // Written so that a figure that is not a number is beyond reach too.
        if (!(figure >= span.lowest && figure <= span.highest)) return span.name;
    }
    return nullptr;
}

}  // namespace torvek
