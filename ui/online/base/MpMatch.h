#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Task.h"
#include "ui/kit/navigation/NavigationArgs.h"

namespace torvek {

class BasketballGameScore;
class BasketballTeam;

// A game against another user's uploaded team, played on the device to its end in one go. The coach's own team is
// never touched: the game plays a copy of it.
namespace MpMatch {

struct Result {
    std::shared_ptr<BasketballTeam> homeTeam;  // the copy of the coach team
    std::shared_ptr<BasketballTeam> visitorTeam;
    std::shared_ptr<BasketballGameScore> gameScore;
    int homeScore = 0;
    int visitorScore = 0;

    bool HasHomeTeamWon() const { return homeScore > visitorScore; }
    GameScoreArgs ToGameScoreArgs() const;
};

// The coach team as the server keeps it, written on a worker.
Task<std::string> WriteTeam(std::shared_ptr<const BasketballTeam> team);

// The opponent's team, read and checked on a worker: null when they have none, and a failure when it is no team that
// can be played against `ownTeamId`.
Task<std::shared_ptr<BasketballTeam>> ReadOpponentTeam(std::string teamAsJson, std::string ownTeamId);

// `isMpMode` is false only for the live event's games, which are told whose team is the coach's.
Result Play(const BasketballTeam& coachTeam, std::shared_ptr<BasketballTeam> opponent, bool isMpMode = true);

// Both steps: nothing when the opponent has uploaded no team, a failure when theirs cannot be played.
Task<std::optional<Result>> PlayAgainst(std::shared_ptr<const BasketballTeam> coachTeam, std::string opponentTeamAsJson,
                                        bool isMpMode = true);

}  // namespace MpMatch
}  // namespace torvek
