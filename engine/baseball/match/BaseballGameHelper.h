#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/baseball/match/GameHit.h"
#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/core/rules/SkarvellingStatsHelper.h"

namespace torvek {

class BaseballGame;
class BaseballGameConfig;
class BaseballTeam;

// Everything that the outcome of one plate appearance depends on.
struct PlateAppearance {
    const BaseballBatter& batter;
    const BaseballPitcher& pitcher;
    float batterBonus = 0;  // counts as morale
    float pitcherBonus = 0;
    int currentInning = 1;
    int defenseRating = 50;  // of the fielding team
    int shouldBalancePitching = 0;
    int numberOfOuts = 0;
    bool isPlayerTeam = false;    // the user's team bats
    int battingTeamStrategy = 0;  // the two coaching styles
    int pitchingTeamStrategy = 0;
    const BaseballGameConfig* gameConfig = nullptr;
    bool isUsingAutoBalanceV3 = false;
};

// One batter's game.
struct BattingLine {
    int atBats = 0;
    int hits = 0;
    int runs = 0;
    int homeruns = 0;
    int walks = 0;
};

// One pitcher's game, over the innings that he began.
struct PitchingLine {
    double Innings() const { return outs / 3.0; }

    int outs = 0;
    int hits = 0;
    int runs = 0;
    int walks = 0;
    int strikeouts = 0;
    int inningsStarted = 0;
};

// The odds of a game's plays, and what can be read from its scorebook afterwards.
namespace BaseballGameHelper {

// Turn it on to have each step towards the chance of a hit logged.
inline constexpr bool IsInDebugMode = false;

// The batting average against which a match-up is measured, by balance level. A higher one makes hits rarer.
inline constexpr double AVG_AVG_BALANCE_INSANELY_LOW = 0.2;
inline constexpr double AVG_AVG_BALANCE_VERY_LOW = 0.22;
inline constexpr double AVG_AVG_BALANCE_LOW = 0.24;
inline constexpr double AVG_AVG = 0.26;
inline constexpr double AVG_AVG_BALANCE_HIGH = 0.27;
inline constexpr double AVG_AVG_BALANCE_VERY_HIGH = 0.34;
inline constexpr double AVG_AVG_BALANCE_INSANE = 0.5;

// How far a career may drift from where it began before games pull it back.
inline constexpr double AUTO_BALANCE_CHANGE_LATITUDE = 0.15;
inline constexpr double AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS = 0.7;

inline constexpr double MAX_AVG = 0.32;  // the best chance of a hit, until a game drags on

using SkarvellingStatsHelper::getAdvancedLog5Probability;
using SkarvellingStatsHelper::getBasicProbability;
using SkarvellingStatsHelper::getLog5Probability;

// The plays.
double GetHitProbability(const PlateAppearance& plate);
int getHitResult(const PlateAppearance& plate);  // a GameHit code
// Picks the fielder to whom the ball goes, and tells whether he drops it. Without fielders, nobody does.
std::pair<bool, BaseballBatter*> isItAnError(std::span<BaseballBatter* const> listDefenders,
                                             const BaseballGameConfig* gameConfig);
bool tryToStealBase(const BaseballBatter* catcher, double initialStealPercentage, const BaseballGameConfig* gameConfig);

// The teams.
BaseballPitcherList GetPossibleRelievers(const BaseballGame& game, const BaseballTeam& team);  // those not used yet
// The share of its games that a team's runs should have won it; 0 while it has scored none.
double getPythagoreanProjection(const BaseballTeam& team);

// Batters, from their own team's records.
int getGameScoreForBatter(std::string_view batterId, const HitResults& hitResults);
BattingLine GetBattingLine(std::string_view batterId, const HitResults& hitResults);
std::string getNotableBatter(const HitResults& hitResults);  // his id; empty when nobody hit or scored
std::pair<std::shared_ptr<BaseballBatter>, BattingLine> findNotableBatter(const BaseballTeam& winnerTeam,
                                                                          const HitResults& hitResults);
// `format` takes at-bats, hits, runs, home runs and walks.
std::string getGameStatsForBatter(std::string_view format, const BaseballBatter& batter, const HitResults& hitResults);

// Pitchers, from the other team's records. Without a first inning the first two log an error, and give 0 and false.
int getGameScoreForStarter(const HitResults& records);
// A no-hitter, and a perfect game. `addStats` credits a complete game and a shutout where they are due.
std::pair<bool, bool> isNoHitterOrPerfectGame(const HitResults& records, BaseballPitcher& pitcher, bool addStats);
PitchingLine GetPitchingLine(std::string_view pitcherId, const HitResults& hitResults);
std::pair<std::shared_ptr<BaseballPitcher>, PitchingLine> findNotablePitcher(const BaseballTeam& winnerTeam,
                                                                             const HitResults& hitResults);
// `format` takes innings, hits, runs, walks and strikeouts.
std::string getGameStatsForPitcher(std::string_view format, const BaseballPitcher& pitcher,
                                   const HitResults& hitResults);

}  // namespace BaseballGameHelper
}  // namespace torvek
