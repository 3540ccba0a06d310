/*
 * Fills an entry of the schedule with the result of a game and passes it through the save. An
 * entry starts with a generated id and two team ids; initFromGame or copy adds the scores and box
 * scores later, and the winner and loser are worked out from the two scores whenever they are
 * asked for. prepareForSave lets go of the team objects, while the team ids stay to find them by.
 */
#include "engine/basketball/match/BasketballGameScore.h"

#include <utility>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BasketballGameScore::RECORD_TYPE =
    serial::RecordType::Of<BasketballGameScore>("TorvekEngine20.Models.BasketballGameScore");

BasketballGameScore::BasketballGameScore() {
    id = RandomExtension::GenerateId();
}

BasketballGameScore::BasketballGameScore(std::string homeId, std::string visitorId) : BasketballGameScore() {
    homeTeamId = std::move(homeId);
    visitorTeamId = std::move(visitorId);
}

void BasketballGameScore::initFromGame(const BasketballGame* currentGame) {
    if (!currentGame) return;
    homeTeamId = Require(currentGame->HomeTeam, "home team").id;
    visitorTeamId = Require(currentGame->VisitorTeam, "visitor team").id;
    finalHomeTeamScore = currentGame->HomeTeamScore;
    finalVisitorTeamScore = currentGame->VisitorTeamScore;
    HomeTeamStats = currentGame->homeTeamStats;
    VisitorTeamStats = currentGame->visitorTeamStats;
    summary = "Completed";
}

// The scores are taken by side, not by team: 80 to 75 copied onto an entry with the two teams the
// other way round gives the win to the other team. Afterwards both entries have the same id.
void BasketballGameScore::copy(const BasketballGameScore& gameScore) {
    id = gameScore.id;
    finalHomeTeamScore = gameScore.finalHomeTeamScore;
    finalVisitorTeamScore = gameScore.finalVisitorTeamScore;
    HomeTeamStats = gameScore.HomeTeamStats;
    VisitorTeamStats = gameScore.VisitorTeamStats;
    summary = gameScore.summary;
}

void BasketballGameScore::prepareForSave() {
    homeTeam = nullptr;
    visitorTeam = nullptr;
}

void BasketballGameScore::Fields(serial::Visitor& field) {
    GameScore::Fields(field);
    field("finalHomeTeamScore", finalHomeTeamScore);
    field("finalVisitorTeamScore", finalVisitorTeamScore);
    field("summary", summary);
    field.SaveOnly("homeTeam", homeTeam);
    field.SaveOnly("visitorTeam", visitorTeam);
    field("HomeTeamStats", HomeTeamStats);
    field("VisitorTeamStats", VisitorTeamStats);
}

}  // namespace torvek
