#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/model/GameScore.h"
#include "engine/football/match/FootballGameTallies.h"
#include "engine/football/match/FootballStrategyLearner.h"

namespace torvek {

class FootballGame;
class FootballTeam;

// One game of the schedule and, once it is played, its result.
class FootballGameScore final : public GameScore {
public:
    using HitResults = std::optional<FootballTeamStats>;  // none once the day has been saved

    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;

    FootballGameScore();
    FootballGameScore(std::string homeId, std::string visitorId);

    // Takes the teams' ids and the result of a finished game. Null changes nothing.
    void initFromGame(const FootballGame* currentGame);
    // Takes the id and the result, and keeps its own teams.
    void copy(const FootballGameScore& gameScore);

    bool hasBeenPlayed() const { return getWinnerScore() > 0; }
    int getHomeTeamScore() const override { return finalHomeTeamScore; }
    int getVisitorTeamScore() const override { return finalVisitorTeamScore; }
    int getWinnerScore() const { return std::max(finalHomeTeamScore, finalVisitorTeamScore); }
    int getLoserScore() const { return std::min(finalHomeTeamScore, finalVisitorTeamScore); }
    std::string getWinnerTeamId() const override { return TeamIdOf(finalHomeTeamScore > finalVisitorTeamScore); }
    std::string getLoserTeamId() const override { return TeamIdOf(finalHomeTeamScore <= finalVisitorTeamScore); }
    int getGameScoreForPitcher(const SportsTeam&) const override { return 0; }

    const HitResults& GetHomeTeamHitResults() const { return homeHitResults; }
    const HitResults& GetVisitorTeamHitResults() const { return visitorHitResults; }
    const HitResults& getTeamHitResults(std::string_view teamId) const {
        return teamId == homeTeamId ? homeHitResults : visitorHitResults;
    }
    const HitResults& getOtherTeamHitResults(std::string_view teamId) const {
        return teamId == homeTeamId ? visitorHitResults : homeHitResults;
    }

    // The id with the most yards while that side had the ball, the first of equals; empty when there is none.
    // In a game without any gain it can be a defender's, who plays for the other team.
    std::string GetBestHomePlayer() const;
    std::string GetBestVisitorPlayer() const;
    int GetYardsByPlayerId(const std::string& playerId, bool isHomeTeam) const;  // throws when he has no entry

    const std::shared_ptr<FootballTeam>& getHomeTeam() const { return homeTeam; }
    void prepareForSave();

    SERIAL_RECORD();

    int finalHomeTeamScore = 0;
    int finalVisitorTeamScore = 0;
    std::string summary;
    std::shared_ptr<FootballTeam> homeTeam;  // only part of the save format
    HitResults homeHitResults{std::in_place};
    HitResults visitorHitResults{std::in_place};
    FootballPlayResults HomeStrategiesResults;
    FootballPlayResults VisitorStrategiesResults;
    YardsByPlayerId HomeMapPlayerIdAndYards;
    YardsByPlayerId VisitorMapPlayerIdAndYards;

private:
    const std::string& TeamIdOf(bool isHome) const { return isHome ? homeTeamId : visitorTeamId; }
};

}  // namespace torvek
