#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/basketball/roster/BasketballPlayer.h"

namespace torvek {
class BasketballSeason;
class BasketballTeam;
}  // namespace torvek

// What the coach does to a single player. Each operation saves what it has changed, and a refusal changes nothing.
namespace torvek::CoachRoster {

inline constexpr int MIN_NAME_LENGTH = 2;
inline constexpr int MAX_NAME_LENGTH = 16;

// Both are refused when the team lacks the points or the player has nothing left to learn. He may be on the farm team.
bool Train(BasketballSeason& season, BasketballTeam& coachTeam, BasketballPlayer& player,
           BasketballPlayer::TrainingType type);
bool TrainDefense(BasketballTeam& coachTeam, BasketballPlayer& player);

// Takes the texts as they were typed, or refuses them all: a name of 2 to 16 characters, a nickname of 16 at most,
// neither with a quote or a slash. A jersey number that is not one or two digits is ignored.
bool Rename(SportsPlayer& player, std::string name, std::string_view jerseyNumber, std::string nickname);

// Refused when the team could no longer field five.
bool Release(BasketballSeason& season, BasketballTeam& coachTeam, std::shared_ptr<BasketballPlayer> player);

// A refusal is the key of the text that says why.
std::optional<std::string_view> SendDown(BasketballTeam& coachTeam, const BasketballPlayer& player);
void CallUp(BasketballTeam& coachTeam, const BasketballPlayer& player);

// A fully trained all-star, unless a team-mate is the favourite.
bool CanBeFavorite(const BasketballTeam& coachTeam, const BasketballPlayer& player);

bool IsWatched(const SportsPlayer& player);
void ToggleWatched(const SportsPlayer& player);

}  // namespace torvek::CoachRoster
