/*
 * Creates soccer players and works out what they are worth. GeneratePlayer turns a level or a
 * given coefficient into random skills, weighted by position. The rating is computed from those
 * skills and the price from the rating, on demand and without caching, so a changed skill shows at
 * once in both. Fields hands the same members to the serializer.
 */
#include "engine/football/soccer/SoccerPlayer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// Any coefficient below this counts as not given, so 0.05 is treated like 0.
constexpr double MIN_COEFF = 0.1;
constexpr int MAX_SKILL = 99;
// The last age at which a player goes on: 34 is not yet too old, 35 is.
constexpr int LAST_PLAYING_AGE = 34;
constexpr float LEGEND_PREMIUM = 2;
constexpr float MAX_PROSPECT_PRICE = 20;

// The share of each drawn skill that a player keeps.
struct Aptitude {
    double shooting;
    double passing;
    double technicity;
    double defense;
};

// By position.
constexpr std::array<Aptitude, 4> APTITUDES = {
    {{1, 1, 1, 0.7}, {0.85, 1, 1, 0.85}, {0.7, 1, 1, 1}, {0.4, 0.4, 0.4, 0.4}}};

}  // namespace

const serial::RecordType SoccerPlayer::RECORD_TYPE =
    serial::RecordType::Of<SoccerPlayer>("TorvekEngine20.Models.SoccerPlayer");

std::shared_ptr<SoccerPlayer> SoccerPlayer::GeneratePlayer(std::string name, PositionType position, int level,
                                                           double initialCoeff) {
    auto player = std::make_shared<SoccerPlayer>();
    player->name = std::move(name);
    player->playerLevel = level;
    player->Position = position;

    // The level has to be set on the player before this, because GetCoeffByLevel takes it from
    // him.
    const double coeff = initialCoeff < MIN_COEFF ? player->GetCoeffByLevel() : initialCoeff;
    // The position is the row number, so the rows of APTITUDES must keep the order of
    // PositionType. A value outside the four throws std::out_of_range.
    const Aptitude& aptitude = APTITUDES.at(static_cast<std::size_t>(position));
    // Each skill gets a draw of its own, so a player can be strong in one and weak in another. A
    // goalkeeper who draws 80 here keeps 80 * 0.4 = 32.
    player->ShootingRating = ToInt(GenerateRatingFromCoeff(coeff) * aptitude.shooting);
    player->PassingRating = ToInt(GenerateRatingFromCoeff(coeff) * aptitude.passing);
    player->TechnicityRating = ToInt(GenerateRatingFromCoeff(coeff) * aptitude.technicity);
    player->DefenseRating = ToInt(GenerateRatingFromCoeff(coeff) * aptitude.defense);
    // The draw is kept whole. For the other positions the rating stays 0.
    if (position == PositionType::Goalkeeper) player->GoalkeeperRating = GenerateRatingFromCoeff(coeff);
    return player;
}

int SoccerPlayer::GenerateRatingFromCoeff(double coeff) {
    // The clamp comes after the multiplication: a roll of 80 with a coefficient of 1.5 gives 120
    // and ends as 99.
    return std::clamp(ToInt(RandomExtension::RollGaussianD100() * coeff), 0, MAX_SKILL);
}

// Passing counts twice and defense not at all, on purpose.
int SoccerPlayer::GetPlayerRating() const {
    return ShootingRating + PassingRating + TechnicityRating + PassingRating / 4;
}

int SoccerPlayer::GetPlayerPrice() const {
    const double rating = GetPlayerRating();
    const bool isRookie = playerLevel == PLAYER_LEVEL_ROOKIE;
    // Before the base price, a rating of 100 gives 251 - 298.02 + 86.774, about 39.75. A rating of
    // 60 gives about -1.68, which is why lower limits follow.
    float price = GetBasePrice() + static_cast<float>(0.0251 * rating * rating - 2.9802 * rating + 86.774);
    // Applied before the premium, so a legend who is no rookie costs at least 3.
    if (!isRookie) price = std::max(price, 1.0f);
    if (IsLegendary()) price += LEGEND_PREMIUM;
    // Comes after the premium, so even a legend among the prospects stays at 20 or less. A player
    // without a contract does not count as a minor leaguer.
    if (isRookie || (currentContract && currentContract->isMinorTeam)) price = std::min(price, MAX_PROSPECT_PRICE);
    return ToInt(RoundHalfEven(std::max(0.0f, price)));
}

bool SoccerPlayer::isReadyForRetirement() const {
    return age > LAST_PLAYING_AGE || playerLevel == PLAYER_LEVEL_ROOKIE;
}

void SoccerPlayer::ThrowNotImplemented() {
    throw std::logic_error("Not implemented for soccer");
}

// The base class fields go first. A member added to the class is not serialized until it gets a
// line here.
void SoccerPlayer::Fields(serial::Visitor& field) {
    SportsPlayer::Fields(field);
    field("Position", Position);
    field("PreferredWing", PreferredWing);
    field("ShootingRating", ShootingRating);
    field("PassingRating", PassingRating);
    field("TechnicityRating", TechnicityRating);
    field("DefenseRating", DefenseRating);
    field("GoalkeeperRating", GoalkeeperRating);
    field("CareerStartedGames", CareerStartedGames);
    field("CareerGoals", CareerGoals);
    field("CareerShots", CareerShots);
    field("CareerShotsOnTarget", CareerShotsOnTarget);
    field("CareerAssists", CareerAssists);
    field("CareerPenaltyKicksMade", CareerPenaltyKicksMade);
    field("CareerPenaltyKicksAttempts", CareerPenaltyKicksAttempts);
    field("CareerYellowCards", CareerYellowCards);
    field("CareerRedCards", CareerRedCards);
    field("SeasonStartedGames", SeasonStartedGames);
    field("SeasonGoals", SeasonGoals);
    field("SeasonShots", SeasonShots);
    field("SeasonShotsOnTarget", SeasonShotsOnTarget);
    field("SeasonAssists", SeasonAssists);
    field("SeasonPenaltyKicksMade", SeasonPenaltyKicksMade);
    field("SeasonPenaltyKicksAttempts", SeasonPenaltyKicksAttempts);
    field("SeasonYellowCards", SeasonYellowCards);
    field("SeasonRedCards", SeasonRedCards);
}

}  // namespace torvek
