#pragma once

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

// Bounds of the numbers. The leagues are those that the game has names for; the rest leave room for any server that
// plays by the game's rules (the energies and divisions as far as torvek-server's own settings may set them), and none
// of them comes near the limit of its type.
inline constexpr int LEAGUE_COUNT = 5;
inline constexpr int DIVISION_COUNT = 1'000;
inline constexpr int MOST_ENERGY = 1'000'000;
inline constexpr int MOST_ELO = 100'000;
inline constexpr int MOST_RANK = 100'000'000;
inline constexpr int MOST_LEVEL = 1'000;
inline constexpr int MOST_COUNT = 1'000'000'000;
inline constexpr int MOST_WEEK = 100'000;  // weeks since 1970 by the server's count: about 1,900 years
inline constexpr long long LAST_DATE_MILLIS = 7'258'118'400'000;  // 2200-01-01 UTC

void Take(DovrinUser& user);
void Take(std::vector<DovrinUser>& users);
void Take(MpApiResponse& response);
// Of a reply whose Points are an energy.
void TakeEnergyLeft(const MpApiResponse& response);
void Take(MpTournament& tournament);
void Take(LiveEvent& event);
void Take(hosted::Refusal& refusal);
void Take(hosted::LeaderboardResult& result);
void Take(hosted::CatalogResult& result);
void Take(hosted::InventoryResult& inventory);

}  // namespace ServerReply
}  // namespace torvek
