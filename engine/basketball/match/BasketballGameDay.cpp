/*
 * Looks up the games of one day by team or by id, and hands saving and field visiting on to the
 * list of games. The list must hold no null entries, because the loops use each one unchecked.
 */
#include "engine/basketball/match/BasketballGameDay.h"

#include "engine/core/model/Lists.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BasketballGameDay::RECORD_TYPE =
    serial::RecordType::Of<BasketballGameDay>("TorvekEngine20.Models.BasketballGameDay");

// Home and visitor count alike, and the first match in list order wins.
std::shared_ptr<BasketballGameScore> BasketballGameDay::GetGameScoreByTeamId(std::string_view teamId) const {
    for (const auto& gameScore : listGameScores) {
        if (gameScore->homeTeamId == teamId || gameScore->visitorTeamId == teamId) return gameScore;
    }
    return nullptr;
}

std::shared_ptr<BasketballGameScore> BasketballGameDay::GetGameScoreById(std::string_view gamescoreId) const {
    return FindById(listGameScores, gamescoreId);
}

void BasketballGameDay::PrepareForSave() {
    for (const auto& gameScore : listGameScores) gameScore->prepareForSave();
}

void BasketballGameDay::Fields(serial::Visitor& field) {
    GameDay::Fields(field);
    field("listGameScores", listGameScores);
}

}  // namespace torvek
