#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/basketball/match/BoxScores.h"
#include "engine/core/model/GameScore.h"

namespace torvek {

class BasketballGame;
class BasketballTeam;

// One game of the schedule and, once it is played, its result.
class BasketballGameScore final : public GameScore {
public:
    BasketballGameScore();
    BasketballGameScore(std::string homeId, std::string visitorId);

    // Takes the teams' ids and the result of a finished game. Null changes nothing.
    void initFromGame(const BasketballGame* currentGame);
    // Takes the id and the result, and keeps its own teams.
    void copy(const BasketballGameScore& gameScore);

    bool hasBeenPlayed() const { return finalHomeTeamScore > 0 || finalVisitorTeamScore > 0; }
    std::string getWinnerTeamId() const override { return HasHomeTeamWon() ? homeTeamId : visitorTeamId; }
    std::string getLoserTeamId() const override { return HasHomeTeamWon() ? visitorTeamId : homeTeamId; }
    int GetWinnerScore() const { return std::max(finalHomeTeamScore, finalVisitorTeamScore); }
    int GetLoserScore() const { return std::min(finalHomeTeamScore, finalVisitorTeamScore); }
    int getHomeTeamScore() const override { return finalHomeTeamScore; }
    int getVisitorTeamScore() const override { return finalVisitorTeamScore; }
    int getGameScoreForPitcher(const SportsTeam&) const override { return 0; }

    // Null once the day has been saved: find the teams by their ids.
    const std::shared_ptr<BasketballTeam>& getHomeTeam() const { return homeTeam; }
    const std::shared_ptr<BasketballTeam>& GetVisitorTeam() const { return visitorTeam; }
    void prepareForSave();

    SERIAL_RECORD();

    int finalHomeTeamScore = 0;
    int finalVisitorTeamScore = 0;
    std::string summary;
    std::shared_ptr<BasketballTeam> homeTeam;
    std::shared_ptr<BasketballTeam> visitorTeam;
    BoxScores HomeTeamStats;
    BoxScores VisitorTeamStats;

private:
    bool HasHomeTeamWon() const { return finalHomeTeamScore > finalVisitorTeamScore; }
};

}  // namespace torvek
