#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/core/model/GameDay.h"

namespace torvek {

// The games of one day. It is saved apart from the season, under its own id.
class BasketballGameDay final : public GameDay {
public:
    using GameScores = std::vector<std::shared_ptr<BasketballGameScore>>;

    void AddGameScore(std::shared_ptr<BasketballGameScore> gameScore) {
        listGameScores.push_back(std::move(gameScore));
    }
    GameScores& GetListGameScores() { return listGameScores; }
    const GameScores& GetListGameScores() const { return listGameScores; }

    // Null when there is no such game.
    std::shared_ptr<BasketballGameScore> GetGameScoreByTeamId(std::string_view teamId) const;
    std::shared_ptr<BasketballGameScore> GetGameScoreById(std::string_view gamescoreId) const;

    void PrepareForSave() override;

    SERIAL_RECORD();

    GameScores listGameScores;
};

}  // namespace torvek
