/*
 * Keeps the result of one game apart from the game itself. A score starts with a fresh id, takes
 * over the tallies of a finished FootballGame through initFromGame or those of another score
 * through copy, and then answers questions about points and best players from its own fields.
 * prepareForSave strips it down, and Fields hands its members to the serial visitor.
 */
#include "engine/football/match/FootballGameScore.h"

#include <utility>

#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/football/match/FootballGame.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// The strict comparison keeps the first of equals: yards of 5, 9 and 9 give the second id.
std::string BestOf(const YardsByPlayerId& yards) {
    const auto best =
        std::max_element(yards.begin(), yards.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return best == yards.end() ? std::string() : best->first;
}

}  // namespace

const serial::RecordType FootballGameScore::RECORD_TYPE =
    serial::RecordType::Of<FootballGameScore>("TorvekEngine20.Models.FootballGameScore");

FootballGameScore::FootballGameScore() {
    id = RandomExtension::GenerateId();
}

FootballGameScore::FootballGameScore(std::string homeId, std::string visitorId) : FootballGameScore() {
    homeTeamId = std::move(homeId);
    visitorTeamId = std::move(visitorId);
}

// Only the ids of the teams are taken, so homeTeam stays as it was. A game without one of its
// teams is refused by Require.
void FootballGameScore::initFromGame(const FootballGame* currentGame) {
    if (!currentGame) return;
    homeTeamId = Require(currentGame->homeTeam, "home team").id;
    visitorTeamId = Require(currentGame->visitorTeam, "visitor team").id;
    finalHomeTeamScore = currentGame->homeTeamScore;
    finalVisitorTeamScore = currentGame->visitorTeamScore;
    homeHitResults = currentGame->homeTeamStats;
    visitorHitResults = currentGame->visitorTeamStats;
    HomeStrategiesResults = currentGame->HomeStrategiesResults;
    VisitorStrategiesResults = currentGame->VisitorStrategiesResults;
    HomeMapPlayerIdAndYards = currentGame->HomeMapPlayerIdAndYards;
    VisitorMapPlayerIdAndYards = currentGame->VisitorMapPlayerIdAndYards;
    summary = "Completed";
}

void FootballGameScore::copy(const FootballGameScore& gameScore) {
    // The full copy comes first because assigning straight to this object would lose the teams
    // that the next lines put back.
    FootballGameScore result = gameScore;
    result.homeTeamId = homeTeamId;
    result.visitorTeamId = visitorTeamId;
    result.homeTeam = homeTeam;
    *this = std::move(result);
}

std::string FootballGameScore::GetBestHomePlayer() const {
    return BestOf(HomeMapPlayerIdAndYards);
}

std::string FootballGameScore::GetBestVisitorPlayer() const {
    return BestOf(VisitorMapPlayerIdAndYards);
}

int FootballGameScore::GetYardsByPlayerId(const std::string& playerId, bool isHomeTeam) const {
    return (isHomeTeam ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards).at(playerId);
}

// The optionals become empty, which is not the same as an empty tally, so readers must check them
// from here on. Final scores, play results and yards stay, and the winner and the best players can
// still be told.
void FootballGameScore::prepareForSave() {
    homeTeam = nullptr;
    homeHitResults.reset();
    visitorHitResults.reset();
}

void FootballGameScore::Fields(serial::Visitor& field) {
    GameScore::Fields(field);
    field("finalHomeTeamScore", finalHomeTeamScore);
    field("finalVisitorTeamScore", finalVisitorTeamScore);
    field("summary", summary);
    field("homeTeam", homeTeam);
    field("homeHitResults", homeHitResults);
    field("visitorHitResults", visitorHitResults);
    field("HomeStrategiesResults", HomeStrategiesResults);
    field("VisitorStrategiesResults", VisitorStrategiesResults);
    field.Property("HomeMapPlayerIdAndYards", HomeMapPlayerIdAndYards);
    field.Property("VisitorMapPlayerIdAndYards", VisitorMapPlayerIdAndYards);
}

}  // namespace torvek
