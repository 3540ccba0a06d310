#include "engine/career/CareerSanity.h"

#include <algorithm>
#include <climits>
#include <exception>

#include <fmt/core.h>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/football/match/FootballGame.h"
#include "platform/Entropy.h"

namespace torvek::CareerSanity {
namespace {

constexpr bool IN_SLOT = true;
constexpr int MAX_OUTS = 3;

// The totals that a season adds to, and that can only grow.
constexpr int BasketballPlayer::*CAREER_TOTALS[] = {
    &BasketballPlayer::CareerFieldGoalsAttempts,
    &BasketballPlayer::CareerFieldGoalsMade,
    &BasketballPlayer::Career3FieldGoalsAttempts,
    &BasketballPlayer::Career3FieldGoalsMade,
    &BasketballPlayer::careerOffensiveRebounds,
    &BasketballPlayer::careerDefensiveRebounds,
    &BasketballPlayer::careerSteals,
    &BasketballPlayer::careerTurnovers,
    &BasketballPlayer::careerFreeThrowsAttempts,
    &BasketballPlayer::careerFreeThrowsMade,
    &BasketballPlayer::careerAssists,
    &BasketballPlayer::careerBlocks,
};

// What a season counts from zero, game after game, and folds into the career totals at its end. A player's best game
// score since the last weekly vote starts from zero too. His defense rating is not among them: age takes from it every
// season, with no floor, so that a long career holds ratings below zero.
constexpr int BasketballPlayer::*SEASON_COUNTS[] = {
    &BasketballPlayer::SeasonFieldGoalsAttempts,
    &BasketballPlayer::SeasonFieldGoalsMade,
    &BasketballPlayer::Season3FieldGoalsAttempts,
    &BasketballPlayer::Season3FieldGoalsMade,
    &BasketballPlayer::SeasonOffensiveRebounds,
    &BasketballPlayer::SeasonDefensiveRebounds,
    &BasketballPlayer::SeasonSteals,
    &BasketballPlayer::SeasonTurnovers,
    &BasketballPlayer::SeasonFreeThrowsAttempts,
    &BasketballPlayer::SeasonFreeThrowsMade,
    &BasketballPlayer::SeasonAssists,
    &BasketballPlayer::SeasonBlocks,
    &BasketballPlayer::SeasonStartedGames,
    &BasketballPlayer::LastGameScore,
};

// A count that grows never reaches the limit of its type, where it would wrap.
bool IsCount(int value) {
    return value >= 0 && value < INT_MAX;
}

std::optional<std::string> CheckScores(int home, int visitor) {
    if (home >= 0 && visitor >= 0) return std::nullopt;
    return fmt::format("the game in progress stands at {} to {}", home, visitor);
}

std::optional<std::string> CheckBasketball(const BasketballGame& game) {
    if (auto scores = CheckScores(game.HomeTeamScore, game.VisitorTeamScore)) return scores;
    // The final buzzer moves the quarter on once more than overtime.
    if (game.CurrentQuarter < 1 || game.CurrentQuarter > BasketballGame::OVERTIME + 1) {
        return fmt::format("the game in progress is in quarter {}", game.CurrentQuarter);
    }
    // A street game has one clock for the whole game.
    const bool isClockInGame =
        game.secondsPlayed >= 0 && (game.IsBlacktopGame || game.secondsPlayed <= BasketGameConsts::QUARTER_DURATION);
    if (!isClockInGame) return fmt::format("the game in progress is {} seconds into its quarter", game.secondsPlayed);
    return std::nullopt;
}

std::optional<std::string> CheckBaseball(const BaseballGame& game) {
    if (auto scores = CheckScores(game.HomeTeamScore, game.VisitorTeamScore)) return scores;
    if (game.currentInning < 1 || game.numberOfOuts < 0 || game.numberOfOuts > MAX_OUTS) {
        return fmt::format("the game in progress is in inning {} with {} outs", game.currentInning, game.numberOfOuts);
    }
    return std::nullopt;
}

// Overtime counts its quarters below zero.
std::optional<std::string> CheckFootball(const FootballGame& game) {
    if (auto scores = CheckScores(game.homeTeamScore, game.visitorTeamScore)) return scores;
    if (game.secondsPlayed < 0 || game.secondsPlayed > FootballGame::QUARTER_DURATION) {
        return fmt::format("the game in progress is {} seconds into its quarter", game.secondsPlayed);
    }
    return std::nullopt;
}

// His games of the season and his days out count up from zero, and down to it; his morale and energy never go below
// it, in any sport.
std::optional<std::string> CheckPlayer(const SportsPlayer& player) {
    if (!IsCount(player.seasonsCount)) return fmt::format("a player has played {} seasons", player.seasonsCount);
    if (!IsCount(player.seasonGames)) return fmt::format("a player has played {} games", player.seasonGames);
    if (!IsCount(player.InjuryDays)) return fmt::format("a player is out for {} days", player.InjuryDays);
    if (player.morale < 0 || player.energy < 0) {
        return fmt::format("a player has a morale of {} and an energy of {}", player.morale, player.energy);
    }
    const auto* basketballPlayer = dynamic_cast<const BasketballPlayer*>(&player);
    if (!basketballPlayer) return std::nullopt;
    for (const auto total : CAREER_TOTALS) {
        if (!IsCount(basketballPlayer->*total)) {
            return fmt::format("a player has a career total of {}", basketballPlayer->*total);
        }
    }
    for (const auto count : SEASON_COUNTS) {
        if (!IsCount(basketballPlayer->*count)) {
            return fmt::format("a player has a count of {} in his season", basketballPlayer->*count);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckPlayers(const Season& season) {
    for (const auto& player : season.GetAllListPlayers()) {
        if (auto found = CheckPlayer(*player)) return found;
    }
    return std::nullopt;
}

// A league of another sport, or one that cannot be read, is damage that the store has found already.
template <class Load>
auto Loaded(Load load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

std::optional<std::string> CheckCoach(const PlayerProfile& coach) {
    if (IsCount(coach.SeasonsCount) && coach.SeasonsCount >= 1) return std::nullopt;
    return fmt::format("the coach is in his season {}", coach.SeasonsCount);
}

// The day after the last one is where a finished season stands.
std::optional<std::string> CheckSeason(const Season& season) {
    const int days = static_cast<int>(season.listGamedaysIds.size());
    if (season.currentDay < 0 || season.currentDay > days) {
        return fmt::format("the league is at day {} of a schedule of {} days", season.currentDay, days);
    }
    if (season.offseasonDay < 0) return fmt::format("the league is at day {} of the offseason", season.offseasonDay);
    return CheckPlayers(season);
}

std::optional<std::string> CheckGame(const serial::Record& game) {
    if (const auto* basketball = dynamic_cast<const BasketballGame*>(&game)) return CheckBasketball(*basketball);
    if (const auto* baseball = dynamic_cast<const BaseballGame*>(&game)) return CheckBaseball(*baseball);
    if (const auto* football = dynamic_cast<const FootballGame*>(&game)) return CheckFootball(*football);
    return std::nullopt;
}

std::vector<Finding> FindIn(IDataSaver& store, const Loads& loads, const std::vector<std::string>& damaged) {
    std::vector<Finding> findings;
    const auto isSound = [&](const char* key) { return std::ranges::find(damaged, key) == damaged.end(); };
    const auto note = [&](const char* key, std::optional<std::string> what) {
        if (what) findings.push_back({key, std::move(*what)});
    };
    if (isSound(DataContainer::PREFS_PLAYER)) {
        if (const auto coach = Loaded(loads.coach)) note(DataContainer::PREFS_PLAYER, CheckCoach(*coach));
    }
    if (isSound(DataContainer::PREFS_SEASON)) {
        if (const auto season = Loaded(loads.league)) note(DataContainer::PREFS_SEASON, CheckSeason(*season));
    }
    if (isSound(SeasonStore::PREFS_CURRENT_GAME)) {
        Entropy::Source scratch(0);
        const Entropy::Use aside(scratch);
        const auto game = store.Load<serial::Record>(SeasonStore::PREFS_CURRENT_GAME, IN_SLOT);
        if (game) note(SeasonStore::PREFS_CURRENT_GAME, CheckGame(*game));
    }
    return findings;
}

}  // namespace torvek::CareerSanity
