#pragma once

#include <memory>
#include <optional>
#include <string>

namespace torvek {

class BasketballGameScore;
class BasketballTeam;
class SagaProgression;
struct MpSagaMap;
struct MpSagaMapLevel;

// The rules of a saga run that the map screen applies: playing a level's game, counting it, and paying a won series.
namespace SagaRun {

inline constexpr char CURRENCY_SAGA_TOKENS[] = "ST";
inline constexpr char FREE_AGENTS_GROUP[] = "Free Agents";

struct Game {
    std::shared_ptr<BasketballTeam> homeTeam;  // a copy of the coach team, with the legend when one was used
    std::shared_ptr<BasketballTeam> visitorTeam;
    std::shared_ptr<BasketballGameScore> gameScore;
    bool isWin = false;
};

// A level's game, to its end, on a copy of the coach team under the level's rules. With `withLegend`, the copy gets
// a copy of a legend of the real rosters, under an id of its own. Throws when the level has no team.
Game Play(const BasketballTeam& coachTeam, const MpSagaMapLevel& level, bool isEasyMode, bool withLegend);

struct Outcome {
    bool isWin = false;
    bool isSeriesOver = false;
    bool isMapCompleted = false;
    int seriesDifference = 0;  // wins minus losses of the series with this game
    int reward = 0;            // saga tokens paid, for a won series
    std::optional<std::string> droppedItemId;

    bool IsSeriesWon() const { return isSeriesOver && isWin; }
};

// Counts one game of the level being played, pays a won series into the wallet and saves wallet and global profile.
Outcome CountGame(SagaProgression& progression, const MpSagaMap& map, const MpSagaMapLevel& level, bool isWin);

// Pays `currencyReward` tokens and perhaps drops an item; saves the wallet. Returns the dropped item.
std::optional<std::string> GiveSagaReward(const MpSagaMapLevel& level, int currencyReward);

// A chance of 100 or more always drops; below, the d100 roll must stay under it.
bool DoesDrop(float probability, int roll);

// The items that only help on an ordinary level: auto-win and easy mode.
bool AcceptsHelp(const MpSagaMapLevel& level);

}  // namespace SagaRun
}  // namespace torvek
