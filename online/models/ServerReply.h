#pragma once

#include <limits>
#include <vector>

namespace torvek {

class DovrinUser;
class MpApiResponse;
class MpTournament;
struct LiveEvent;
namespace hosted {
struct Refusal;
struct LeaderboardResult;
struct CatalogResult;
struct InventoryResult;
}  // namespace hosted

// A server is anyone's whom a setting names, so what a reply says is taken in here, once, before anything shows, keeps
// or logs it. Texts lose what cannot be seen (StringExtensions::Displayable) and are cut to a length that their kind
// can use.
// Numbers must mean what their field means: a reply that holds one that cannot is refused as a malformed one is, by
// serial::FormatError, and nothing of it is kept.
namespace ServerReply {

// The most that a text of each kind keeps, in code points.
inline constexpr int TAG_LENGTH = 32;
inline constexpr int NAME_LENGTH = 64;
inline constexpr int MESSAGE_LENGTH = 500;
inline constexpr int COLOR_LENGTH = 16;

// Bounds of the numbers, none tighter than what torvek-server may send over a long life: it starts players at any Elo
// its settings allow and adds wins without a ceiling, gives energy for an ad above the maximum every day, and adds
// contest and event points for as long as there are games, so ratings, energies, points and counts go as far as the
// server's own whole numbers go. What no server means is refused: a negative count, or the one whole number whose
// opposite is none. A score may be below zero, as contest and event points may. A game's points are within what its
// settings let a game give; its leagues and divisions within as many as they may name.
inline constexpr int MOST_COUNT = std::numeric_limits<int>::max();
inline constexpr int LEAST_SCORE = -MOST_COUNT;
inline constexpr int MOST_LEAGUE = 100'000;         // floors rise through 0 .. 100,000: one league each at most
inline constexpr int DIVISION_COUNT = 1'000;        // divisions of a league, counted from 1
inline constexpr int MOST_GAME_POINTS = 1'000'000;  // won or lost in one game, either way
inline constexpr int MOST_WEEK = 100'000;           // weeks since 1970 by the server's count: about 1,900 years
inline constexpr long long LAST_DATE_MILLIS = 7'258'118'400'000;  // 2200-01-01 UTC

void Take(DovrinUser& user);
void Take(std::vector<DovrinUser>& users);
void Take(MpApiResponse& response);
// Of a reply whose Points are an energy.
void TakeEnergyLeft(const MpApiResponse& response);
// Of a reply whose Points are those that a game has just earned, or lost.
void TakeGamePoints(const MpApiResponse& response);
void Take(MpTournament& tournament);
void Take(LiveEvent& event);
void Take(hosted::Refusal& refusal);
void Take(hosted::LeaderboardResult& result);
void Take(hosted::CatalogResult& result);
void Take(hosted::InventoryResult& inventory);

}  // namespace ServerReply
}  // namespace torvek
