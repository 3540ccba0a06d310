#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/model/Lists.h"

namespace torvek {
class IAnalyticsSender;
class IPostmanEngine;
class MinorTeam;
class Season;
}  // namespace torvek

// What a finished game does to its two teams in every sport.
namespace torvek::GameResults {

struct PopularityRules {
    double lossDivisor;  // the loser gives up this fraction of its fans
    int minChange;       // for both teams
};

void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, std::string_view winnerTeamId);

// One team's popularity, streak and standings record. A team without a record is left alone.
void UpdateTeamStatsAfterGame(const Season& season, SportsTeam& team, const SportsTeam& opponent, bool hasWon,
                              PopularityRules rules);

// The farm team's game beside the coach's, and the training points that it brings; then the farm team is saved. The
// league game is counted by now and must not be counted again, so a failure is only logged.
void PlayFarmGame(const std::function<std::shared_ptr<MinorTeam>()>& getMinorTeam, SportsTeam& coachTeam, bool hasWon,
                  IPostmanEngine* postmanEngine, IAnalyticsSender& analyticsSender);

// Whether the league has counted a game of that team since the copy was made.
bool HasPlayedSince(const SportsTeam& team, const SportsTeam& copy);

// The roster as a saved game has it. The front office goes on working while a game is paused: its offers and its
// newcomers stay.
template <class Player>
std::vector<std::shared_ptr<Player>> AdoptRoster(std::vector<std::shared_ptr<Player>> ofGame,
                                                 const std::vector<std::shared_ptr<Player>>& ofLeague) {
    for (const auto& player : ofLeague) {
        if (const auto twin = FindById(ofGame, player->id)) {
            twin->listOfferedContract = player->listOfferedContract;
        } else {
            ofGame.push_back(player);
        }
    }
    return ofGame;
}

}  // namespace torvek::GameResults
