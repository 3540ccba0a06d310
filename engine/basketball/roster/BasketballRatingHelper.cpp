/*
 * Grades single skills by running a player's per-game rates and percentages through fitted curves.
 * Shooting, threes, rebounds and passing are capped at 99 and feed the overall rating together
 * with defense. The draft rating goes the other way and is computed from that overall rating, so
 * the skill grades must never call it, or the two would recurse.
 */
#include "engine/basketball/roster/BasketballRatingHelper.h"

#include <algorithm>

#include "engine/basketball/roster/BasketballPlayer.h"

namespace torvek::BasketballRatingHelper {
namespace {

constexpr int MAX_SKILL_RATING = 99;

// An efficient shooter is rated well however little he scores. Big men shoot from closer, so they need more.
struct EfficiencyFloor {
    double fromPercentage;
    double rating;
};
constexpr EfficiencyFloor PERIMETER_FLOOR = {0.5, 85};
constexpr EfficiencyFloor BIG_MAN_FLOOR = {0.6, 88};

constexpr double CENTER_THREE_POINT_FACTOR = 0.6;

struct Letter {
    int above;
    const char* text;
};
// Sorted from the top, as the first match wins. The limits are exclusive: 96 is an "A+", 95 an
// "A", and 50 already an "F".
constexpr Letter LETTERS[] = {{95, "A+"}, {90, "A"}, {85, "B+"}, {80, "B"}, {70, "C+"}, {60, "C"}, {50, "D"}};

int Capped(double rating) {
    return std::min(ToInt(rating), MAX_SKILL_RATING);
}

}  // namespace

int GetShootingRating(const BasketballPlayer& player) {
    const double points = player.BasePointsPerGame;
    // 20 points a game give about 78.6, which a perimeter player who hits half his shots sees
    // lifted to 85. The curve peaks near 37.5 points, where the cap already holds.
    const double rating = 5.3196 * points - 0.0709 * points * points + 0.5612;
    const EfficiencyFloor& floor = player.IsBigMan() ? BIG_MAN_FLOOR : PERIMETER_FLOOR;
    return Capped(player.BaseFieldGoalPercentage >= floor.fromPercentage ? std::max(rating, floor.rating) : rating);
}

int Get3PtsShootingRating(const BasketballPlayer& player) {
    // The league's average is graded 70, and each percentage point above or below it moves the
    // grade by 3. Five points better gives about 85, of which a center keeps 60 percent, about 51.
    const int rating = ToInt((player.Base3FieldGoalPercentage - BasketballPlayer::LEAGUE_THREE_POINTS) * 300 + 70);
    return Capped(player.Position == BasketballPlayer::POSITION_CENTER ? rating * CENTER_THREE_POINT_FACTOR : rating);
}

int GetReboundsRating(const BasketballPlayer& player) {
    const double rebounds = player.BaseOffenseReboundsPerGame + player.BaseDefenseReboundsPerGame;
    const double squared = rebounds * rebounds;
    // This cubic rises throughout, so more rebounds never lower the grade. Ten a game give about
    // 78, and none gives a grade below 0.
    return Capped(0.011 * squared * rebounds - 0.6421 * squared + 13.455 * rebounds - 2.931);
}

int GetPassingRating(const BasketballPlayer& player) {
    return Capped(10 * player.BaseAssistsPerGame + 20);
}

int GetDefenseRating(const BasketballPlayer& player) {
    return player.DefenseRating + 20;
}

int GetDefenseRatingWithTraining(const BasketballPlayer& player) {
    return GetDefenseRating(player) + player.TrainingDefenseLevel;
}

double GetDraftRating(const BasketballPlayer& player) {
    // Ratings run from 60 to 99, so this spans 24 to 86.4; an 80 becomes 56.
    return (2 * player.GetPlayerRating() - 90) * 0.8;
}

std::string GetRatingLetter(int rating) {
    for (const Letter& letter : LETTERS) {
        if (rating > letter.above) return letter.text;
    }
    return "F";
}

}  // namespace torvek::BasketballRatingHelper
