#pragma once

namespace torvek {

class BaseballBatter;
class BaseballPitcher;
class BaseballPlayer;

// A player's career as a scout would grade it, on a scale whose top is 80.
namespace BaseballRatingHelper {

// These may leave the scale at either end.
int GetSpeedRating(const BaseballBatter& batter);
int GetHittingRating(const BaseballBatter& batter);
int GetPowerRating(const BaseballBatter& batter);
int GetDefenseRating(const BaseballPlayer& player);

// From 0 to 80.
int GetEraRating(const BaseballPitcher& pitcher);
int GetCommandRating(const BaseballPitcher& pitcher);
int GetStrikeoutsRating(const BaseballPitcher& pitcher);

// At most 80.
int GetDraftRating(const BaseballBatter& batter);
int GetDraftRating(const BaseballPitcher& pitcher);
int GetDraftRating(const BaseballPlayer& player);

}  // namespace BaseballRatingHelper
}  // namespace torvek
