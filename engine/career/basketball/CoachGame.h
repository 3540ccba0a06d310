#pragma once

#include <memory>

#include "platform/Task.h"

namespace torvek {
class BasketballGame;
class BasketballSeason;
class BasketballTeam;
class GameSettings;
}  // namespace torvek

// A game that the coach plays himself, from the tip-off to its entry in the league's books.
namespace torvek::CoachGame {

// The game in progress, or else today's at its tip-off. Throws when the coach has no game left to play today.
std::shared_ptr<BasketballGame> StartOrResume(BasketballSeason& season, const GameSettings& settings);

// A copy of the coach's team at home to a street team. Such a game is neither saved nor closed.
std::shared_ptr<BasketballGame> StartStreetGame(const BasketballSeason& season,
                                                std::shared_ptr<BasketballTeam> streetTeam,
                                                const GameSettings& settings);

// Saves the game and the challenges that it has advanced. Nothing for a street game.
Task<> SaveProgress(std::shared_ptr<BasketballGame> game);

// Plays all that is left, and leaves the substitutions to the engine.
void SkipToEnd(BasketballGame& game);

// Records a finished league game everywhere that it counts, and saves. The day is then ready to be finished. A game
// that the league has counted already is left alone.
void Close(BasketballSeason& season, const BasketballGame& game, const GameSettings& settings);

}  // namespace torvek::CoachGame
