#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/model/GameDay.h"
#include "engine/football/match/FootballGameScore.h"

namespace torvek {

// The games of one day. It is saved apart from the season, under its own id.
class FootballGameDay final : public GameDay {
public:
    using GameScores = std::vector<std::shared_ptr<FootballGameScore>>;

    void addGameScore(std::shared_ptr<FootballGameScore> gameScore) { listGameScores.push_back(std::move(gameScore)); }
    GameScores& GetListGameScores() { return listGameScores; }
    const GameScores& GetListGameScores() const { return listGameScores; }

    // Null when there is no such game.
    std::shared_ptr<FootballGameScore> getGameScoreByTeamId(std::string_view teamId) const;
    std::shared_ptr<FootballGameScore> getGameScoreById(std::string_view gamescoreId) const;

    void PrepareForSave() override;

    SERIAL_RECORD();

    GameScores listGameScores;
};

}  // namespace torvek
