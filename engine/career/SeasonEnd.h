#pragma once

#include "platform/Task.h"

namespace torvek {

class GameSettings;
class Season;

// How a complete season went for the coach.
struct SeasonReview {
    int playoffPlace = 0;  // as Season::getTeamPlayoffsRanking gives it
    int finalPlace = 0;    // that, or the place in the conference for a team that missed the playoffs
    double winPercentage = 0;
    int seasonScore = 0;
    double budgetBonus = 0;  // what closing the season will add to the budget
    bool isFired = false;    // the career cannot go on
};

// What happens between the last game of the final and the offseason.
namespace SeasonEnd {

SeasonReview Review(const Season& season);

// Nothing unless the user has enabled the leaderboards.
void PostSeasonScoreOnLeaderboards(const Season& season, const GameSettings& settings);

// Gives the titles, closes the story's year and starts the next season, all saved. After a failure the career is as
// the slot has it: fetch the season from its store again. Closing once more is then safe.
Task<> Close();

}  // namespace SeasonEnd
}  // namespace torvek
