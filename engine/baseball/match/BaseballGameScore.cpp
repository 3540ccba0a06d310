/*
 * Fills a schedule entry with the result of a finished game, carries results from one entry to
 * another and names the fields for serialization. A new entry gets a fresh id; initFromGame leaves
 * that id alone, while copy replaces it.
 */
#include "engine/baseball/match/BaseballGameScore.h"

#include <utility>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BaseballGameScore::RECORD_TYPE =
    serial::RecordType::Of<BaseballGameScore>("TorvekEngine20.Models.BaseballGameScore");

BaseballGameScore::BaseballGameScore() {
    id = RandomExtension::GenerateId();
}

// Delegates to the default constructor first, so an entry made from two team ids has its own id
// too.
BaseballGameScore::BaseballGameScore(std::string homeId, std::string visitorId) : BaseballGameScore() {
    homeTeamId = std::move(homeId);
    visitorTeamId = std::move(visitorId);
}

void BaseballGameScore::initFromGame(const BaseballGame* currentGame) {
    if (!currentGame) return;
    homeTeamId = Require(currentGame->HomeTeam, "home team").id;
    visitorTeamId = Require(currentGame->VisitorTeam, "visitor team").id;
    homeTeamScore = currentGame->HomeTeamScore;
    visitorTeamScore = currentGame->VisitorTeamScore;
    HomeHitResults = currentGame->homeHitResults;
    VisitorHitResults = currentGame->visitorHitResults;
    // Counted on the visitors' side because they bat first. If the home team does not need its
    // last turn, the visitors have 9 innings in the book and the home team 8.
    inningsCount = static_cast<int>(VisitorHitResults.size());
    summary = "Completed";
}

// Scores and hit results are carried over by side, so both entries should have the same team at
// home.
void BaseballGameScore::copy(const BaseballGameScore& gameScore) {
    id = gameScore.id;
    inningsCount = gameScore.inningsCount;
    homeTeamScore = gameScore.homeTeamScore;
    visitorTeamScore = gameScore.visitorTeamScore;
    summary = gameScore.summary;
    HomeHitResults = gameScore.HomeHitResults;
    VisitorHitResults = gameScore.VisitorHitResults;
}

// A pitcher is rated by what the opposing batters did, so the home team's pitcher is read from the
// visitors' book. A team whose id is not the home id is taken for the visitors.
int BaseballGameScore::getGameScoreForPitcher(const SportsTeam& pitcherTeam) const {
    return BaseballGameHelper::getGameScoreForStarter(pitcherTeam.id == homeTeamId ? VisitorHitResults
                                                                                   : HomeHitResults);
}

void BaseballGameScore::Fields(serial::Visitor& field) {
    GameScore::Fields(field);
    field("inningsCount", inningsCount);
    field("HomeHitResults", HomeHitResults);
    field("VisitorHitResults", VisitorHitResults);
    field("homeTeamScore", homeTeamScore);
    field("visitorTeamScore", visitorTeamScore);
    field("summary", summary);
    field("homeTeam", homeTeam);
    field("visitorTeam", visitorTeam);
}

}  // namespace torvek
