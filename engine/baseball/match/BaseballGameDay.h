#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/core/model/GameDay.h"

namespace torvek {

// The games of one day. It is saved apart from the season, under its own id.
class BaseballGameDay final : public GameDay {
public:
    void addGameScore(std::shared_ptr<BaseballGameScore> gameScore) { listGameScores.push_back(std::move(gameScore)); }

    // Null when there is no such game.
    std::shared_ptr<BaseballGameScore> getGameScoreByTeamId(std::string_view teamId) const;
    std::shared_ptr<BaseballGameScore> getGameScoreById(std::string_view gamescoreId) const;

    void PrepareForSave() override;

    SERIAL_RECORD();

    std::vector<std::shared_ptr<BaseballGameScore>> listGameScores;
};

}  // namespace torvek
