/*
 * Raises a player's training levels and prices the next step. Each training type is mapped to one
 * counter in a single place, which reading and raising both go through. Defense can also be
 * trained by raising DefenseRating directly, apart from TrainingDefenseLevel and with a price of
 * its own.
 */
#include <cmath>
#include <cstdlib>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/model/GameConsts.h"

namespace torvek {
namespace {

using TrainingType = BasketballPlayer::TrainingType;

constexpr int TRACK_COUNT = 4;

constexpr int MIN_DEFENSE_TRAINING_PRICE = 300;
constexpr int MAX_DEFENSE_TRAINING_PRICE = 7000;

int BasketballPlayer::*LevelOf(TrainingType type) {
    switch (type) {
        case TrainingType::Rebounds: return &BasketballPlayer::TrainingReboundsLevel;
        case TrainingType::Assists: return &BasketballPlayer::TrainingAssistsLevel;
        case TrainingType::Defense: return &BasketballPlayer::TrainingDefenseLevel;
        // Shooting, and a type without a case of its own, lands on TrainingBonus, which is added
        // to his overall rating.
        default: return &BasketballPlayer::TrainingBonus;
    }
}

}  // namespace

int BasketballPlayer::GetTrainingLevel(TrainingType type) const {
    return this->*LevelOf(type);
}

int BasketballPlayer::GetGeneralTrainingLevel() const {
    // Integer division drops the remainder: levels of 3, 2, 1 and 1 give 7 / 4 = 1.
    return (TrainingBonus + TrainingReboundsLevel + TrainingAssistsLevel + TrainingDefenseLevel) / TRACK_COUNT;
}

bool BasketballPlayer::CanTrain(TrainingType type) const {
    return GetTrainingLevel(type) < GameConsts::TRAINING_MAX_LEVEL;
}

void BasketballPlayer::TrainPlayer(TrainingType type) {
    int& level = this->*LevelOf(type);
    level = std::min(level + 1, type == TrainingType::Shooting ? MAX_SHOOTING_LEVEL : GameConsts::TRAINING_MAX_LEVEL);
    // Whatever he trains, a three-point percentage that is not a number becomes 0. It would
    // otherwise fail the check in FigureBeyondReach.
    if (std::isnan(Base3FieldGoalPercentage)) Base3FieldGoalPercentage = 0;
}

int BasketballPlayer::GetNextTrainingLevelPrice(int currentLevel) const {
    return 50 * (playerLevel + std::abs(currentLevel)) + 50;
}

int BasketballPlayer::GetNextTrainingLevelPrice() const {
    // The bonus can be negative, and -3 costs as much as 3. With playerLevel 2 and neither
    // surcharge, that is 220 + 300 + 100 = 620.
    const int trained = std::abs(TrainingBonus);
    int price = 110 * playerLevel + 100 * trained + 100;
    if (playerLevel == PLAYER_LEVEL_ALL_STAR) price += 150 * trained + 1;
    if (IsLegendary()) price += 100 * trained + 1;
    return price;
}

void BasketballPlayer::TrainDefense(bool force) {
    // Unforced training works once, until HasTrainedDefense is cleared. Forced training neither
    // reads nor sets the flag.
    if (!force) {
        if (HasTrainedDefense) return;
        HasTrainedDefense = true;
    }
    DefenseRating += DEFENSE_TRAINING_GAIN;
}

// The price triples with every ten points that he already has.
int BasketballPlayer::GetDefenseTrainingPrice() const {
    // A rating of 75 gives 7 tens and 2187 + 100 = 2287. Below 50 the minimum of 300 applies, and
    // from 90 on the maximum of 7000.
    const int tens = std::clamp(DefenseRating / 10, 0, 10);
    return std::clamp(ToInt(std::pow(3, tens) + 100), MIN_DEFENSE_TRAINING_PRICE, MAX_DEFENSE_TRAINING_PRICE);
}

}  // namespace torvek
