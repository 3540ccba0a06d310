#pragma once

#include <string>

namespace torvek {

class BasketballPlayer;

// A player's rates as grades, skill by skill. His overall rating is built from them.
namespace BasketballRatingHelper {

// At most 99. A weak skill may be graded below 0.
int GetShootingRating(const BasketballPlayer& player);
int Get3PtsShootingRating(const BasketballPlayer& player);
int GetReboundsRating(const BasketballPlayer& player);
int GetPassingRating(const BasketballPlayer& player);

// These two have no upper bound. Training only shows on the screens: games and the overall rating do without it.
int GetDefenseRating(const BasketballPlayer& player);
int GetDefenseRatingWithTraining(const BasketballPlayer& player);

double GetDraftRating(const BasketballPlayer& player);

// From "A+" to "F".
std::string GetRatingLetter(int rating);

}  // namespace BasketballRatingHelper
}  // namespace torvek
