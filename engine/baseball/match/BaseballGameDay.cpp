/*
 * Finds a day's games by team or by score id, and takes part in saving them. Preparing the day for
 * a save passes the call on to each of its game scores, and the base class's fields are visited
 * before the list.
 */
#include "engine/baseball/match/BaseballGameDay.h"

#include "engine/core/model/Lists.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BaseballGameDay::RECORD_TYPE =
    serial::RecordType::Of<BaseballGameDay>("TorvekEngine20.Models.BaseballGameDay");

// A team matches as host or as visitor, and the first match in list order is returned.
std::shared_ptr<BaseballGameScore> BaseballGameDay::getGameScoreByTeamId(std::string_view teamId) const {
    return ListExtensions::FirstOrDefault(listGameScores, [teamId](const auto& gameScore) {
        return gameScore->homeTeamId == teamId || gameScore->visitorTeamId == teamId;
    });
}

std::shared_ptr<BaseballGameScore> BaseballGameDay::getGameScoreById(std::string_view gamescoreId) const {
    return FindById(listGameScores, gamescoreId);
}

void BaseballGameDay::PrepareForSave() {
    for (const auto& gameScore : listGameScores) gameScore->PrepareForSave();
}

void BaseballGameDay::Fields(serial::Visitor& field) {
    GameDay::Fields(field);
    field("listGameScores", listGameScores);
}

}  // namespace torvek
