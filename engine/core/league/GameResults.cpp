/*
 * Applies a finished game to the ratings, popularity, streaks and standings of its teams, and
 * plays the farm team's game beside it. The functions keep no state of their own: they change the
 * teams passed in and the stats record that the season hands out. HasPlayedSince compares game
 * totals to tell whether a copy of a team has fallen behind.
 */
#include "engine/core/league/GameResults.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/Require.h"
#include "platform/Log.h"

namespace torvek::GameResults {
namespace {

constexpr float ELO_SCALE = 400;
constexpr double WIN_POPULARITY_DIVISOR = 20;
constexpr double RIVALRY_FACTOR = 1.2;

// 2100 still gives 32, 2101 to 2399 give 24, and 2400 gives 16.
int KFactor(int elo) {
    if (elo <= 2100) return 32;
    return elo < 2400 ? 24 : 16;
}

}  // namespace

// The home team's rating alone selects K, and the change is rounded down rather than to the nearest, on purpose.
void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, std::string_view winnerTeamId) {
    // The cast matters: as integers, any gap under 400 points would divide to 0.
    const float exponent = static_cast<float>(visitorTeam.elo - homeTeam.elo) / ELO_SCALE;
    const double expected = 1 / (std::pow(10.0, exponent) + 1);
    const double result = winnerTeamId == homeTeam.id ? 1 : 0;
    // At 1600 against 1500 the home team is expected to score 0.64, so a win gives floor(11.52) =
    // 11 and a loss floor(-20.48) = -21. The visitor gets the same amount with the opposite sign.
    const double change = std::floor(KFactor(homeTeam.elo) * (result - expected));
    homeTeam.addElo(change);
    visitorTeam.addElo(-change);
}

void UpdateTeamStatsAfterGame(const Season& season, SportsTeam& team, const SportsTeam& opponent, bool hasWon,
                              PopularityRules rules) {
    const auto stats = season.getTeamStatsById(team.id);
    if (!stats) return;

    // A winner gains from the opponent's popularity, a loser pays from its own. Beating a team of
    // 1000 gives 50, or 60 if it is the rival. The fraction is cut off before the minimum applies.
    double fans = hasWon ? opponent.popularity / WIN_POPULARITY_DIVISOR : team.popularity / rules.lossDivisor;
    if (opponent.id == team.rivalTeamId) fans *= RIVALRY_FACTOR;
    const int change = std::max(rules.minChange, static_cast<int>(fans));
    team.addPopularity(hasWon ? change : -change);

    team.updateStreak(hasWon);
    // Copied after updateStreak, or the record would lag one game behind the team.
    stats->streak = team.streak;
    if (season.isInPlayoffs()) {
        ++(hasWon ? stats->playoffsWins : stats->playoffsLoses);
    } else {
        ++(hasWon ? stats->wins : stats->loses);
    }
}

// The try covers the whole body, fetching the farm team included. An exception on the way skips
// the save at the end.
void PlayFarmGame(const std::function<std::shared_ptr<MinorTeam>()>& getMinorTeam, SportsTeam& coachTeam, bool hasWon,
                  IPostmanEngine* postmanEngine, IAnalyticsSender& analyticsSender) try {
    const auto minorTeam = getMinorTeam();
    if (!minorTeam) return;

    DataContainer& data = DataContainer::Instance();
    const bool isIncomeDue = minorTeam->handleMinorTeam(coachTeam, hasWon, Require(postmanEngine, "inbox engine"));
    const int points = isIncomeDue ? minorTeam->generatePoints(data.GetIdleGeneratorsData()) : 0;
    if (points > 0) {
        coachTeam.AddTrainingPoints(points);
        analyticsSender.OnTrainingPointsEarned(points, "minor");
    }
    data.saveMinorTeam();
} catch (const std::exception& error) {
    Logger::LogException(error);
}

bool HasPlayedSince(const SportsTeam& team, const SportsTeam& copy) {
    return team.overallWins + team.overallLosses != copy.overallWins + copy.overallLosses;
}

}  // namespace torvek::GameResults
