/*
 * Finds a day's games by team or by id, and passes the preparation for a save on to the games it
 * holds.
 */
#include "engine/football/match/FootballGameDay.h"

#include "engine/core/model/Lists.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType FootballGameDay::RECORD_TYPE =
    serial::RecordType::Of<FootballGameDay>("TorvekEngine20.Models.FootballGameDay");

std::shared_ptr<FootballGameScore> FootballGameDay::getGameScoreByTeamId(std::string_view teamId) const {
    // The team may be the host or the visitor. If it plays twice in a day, the game that was added
    // first is returned.
    for (const auto& gameScore : listGameScores) {
        if (gameScore->homeTeamId == teamId || gameScore->visitorTeamId == teamId) return gameScore;
    }
    return nullptr;
}

std::shared_ptr<FootballGameScore> FootballGameDay::getGameScoreById(std::string_view gamescoreId) const {
    return FindById(listGameScores, gamescoreId);
}

void FootballGameDay::PrepareForSave() {
    for (const auto& gameScore : listGameScores) gameScore->prepareForSave();
}

void FootballGameDay::Fields(serial::Visitor& field) {
    // The base day's fields are visited first, then the games.
    GameDay::Fields(field);
    field("listGameScores", listGameScores);
}

}  // namespace torvek
