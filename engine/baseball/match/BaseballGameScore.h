#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/baseball/match/GameHit.h"
#include "engine/core/model/GameScore.h"

namespace torvek {

class BaseballGame;
class BaseballTeam;

// One game of the schedule and, once it is played, its result and its scorebook.
class BaseballGameScore final : public GameScore {
public:
    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;

    BaseballGameScore();
    BaseballGameScore(std::string homeId, std::string visitorId);

    // Takes the teams' ids and the result of a finished game. Null changes nothing.
    void initFromGame(const BaseballGame* currentGame);
    // Takes the id and the result, and keeps its own teams.
    void copy(const BaseballGameScore& gameScore);

    bool HasBeenPlayed() const { return homeTeamScore > 0 || visitorTeamScore > 0; }
    std::string getWinnerTeamId() const override {
        return homeTeamScore > visitorTeamScore ? homeTeamId : visitorTeamId;
    }
    std::string getLoserTeamId() const override {
        return homeTeamScore > visitorTeamScore ? visitorTeamId : homeTeamId;
    }
    int WinnerScore() const { return std::max(homeTeamScore, visitorTeamScore); }
    int LoserScore() const { return std::min(homeTeamScore, visitorTeamScore); }
    int getHomeTeamScore() const override { return homeTeamScore; }
    int getVisitorTeamScore() const override { return visitorTeamScore; }
    int getGameScoreForPitcher(const SportsTeam& pitcherTeam) const override;
    void PrepareForSave() {}

    SERIAL_RECORD();

    int inningsCount = 0;
    HitResults HomeHitResults;
    HitResults VisitorHitResults;
    int homeTeamScore = 0;
    int visitorTeamScore = 0;
    std::string summary;
    // Only part of the save format: find the teams by their ids.
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> visitorTeam;
};

}  // namespace torvek
