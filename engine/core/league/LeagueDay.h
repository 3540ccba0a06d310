#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/model/Lists.h"

namespace torvek {
class GameScore;
class IPostmanEngine;
class Season;
}  // namespace torvek

// What may come of a day's games, beside their results.
namespace torvek::LeagueDay {

// The margin that makes a rival in the sports where it shrinks as the season goes on.
int ShrinkingRivalryMargin(int day);

// Whether the coach, who has no rival yet, has lost this game by at least `margin`.
bool MakesARival(const GameScore& game, const SportsTeam& playerTeam, int day, int margin);

// With that chance, one of a random team's candidates is injured. The coach hears of his own. Returns the computer team
// that now has to change its lineup, or null.
std::shared_ptr<SportsTeam> DrawInjury(const Season& season, int chance,
                                       const std::function<PlayerList(const SportsTeam&)>& candidatesOf,
                                       const std::string& playerTeamId, IPostmanEngine& postmanEngine);

}  // namespace torvek::LeagueDay
