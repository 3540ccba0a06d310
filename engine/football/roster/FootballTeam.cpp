/*
 * Keeps a club's roster: it looks players up, selects squads, adds, removes and swaps players, and
 * lists the fields to be serialized. Everything works on listPlayers, whose order carries meaning,
 * because the squad getters and the trade search take the front of the list to be the starters.
 * New players are appended at the end, so organizePositions has to run after a change before those
 * methods see the starters in front again. The lists handed out are new vectors, but they share
 * the player objects with the roster.
 */
#include "engine/football/roster/FootballTeam.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/football/roster/FootballTeamHelper.h"
#include "platform/Log.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// The comparison is strict, so a player rated exactly 75 does not qualify.
constexpr int TRADE_BAIT_ABOVE_RATING = 75;
constexpr int NO_JERSEY = 0;

// By position code.
constexpr std::array<int, FootballPlayer::POSITION_CODE_COUNT> REQUIRED_PLAYERS = {1, 1, 1, 1, 3, 3, 3, 2, 1,
                                                                                   1, 3, 3, 5, 3, 3, 1, 1};

// Filters the roster in its own order. With onField the result is cut to the first eleven, which
// are the starters only while the roster is organized.
FootballPlayerList SquadOf(const FootballPlayerList& roster, bool (FootballPlayer::*isInSquad)() const, bool onField) {
    FootballPlayerList squad = ListExtensions::Where(roster, isInSquad);
    // The size test matters, because resize on a shorter squad would pad it with null players.
    if (onField && std::ssize(squad) > FootballTeam::PLAYERS_PER_SQUAD) squad.resize(FootballTeam::PLAYERS_PER_SQUAD);
    return squad;
}

}  // namespace

const serial::RecordType FootballTeam::RECORD_TYPE =
    serial::RecordType::Of<FootballTeam>("TorvekEngine20.Models.FootballTeam");

// These members are inherited, so they cannot go in an initializer list, and this-> tells city and
// color from the parameters of the same name.
FootballTeam::FootballTeam(std::string city, std::string teamName, std::string color) {
    this->city = std::move(city);
    this->name = std::move(teamName);
    this->color = std::move(color);
}

FootballPlayerList FootballTeam::getListPlayersOnOffense(bool onField) const {
    return SquadOf(listPlayers, &FootballPlayer::isOffensive, onField);
}

FootballPlayerList FootballTeam::getListPlayersOnDefense(bool onField) const {
    return SquadOf(listPlayers, &FootballPlayer::isDefensive, onField);
}

FootballPlayerList FootballTeam::getListPlayersOnSpecialTeam() const {
    return ListExtensions::Where(listPlayers, &FootballPlayer::isInSpecialTeam);
}

std::shared_ptr<FootballPlayer> FootballTeam::getPlayerById(std::string_view playerId) const {
    return FindById(listPlayers, playerId);
}

std::shared_ptr<FootballPlayer> FootballTeam::getPlayerByName(std::string_view playerName) const {
    const std::string wanted = StringExtensions::ToUpper(playerName);
    // Among players who share a name, the first in roster order wins.
    return ListExtensions::FirstOrDefault(
        listPlayers, [&](const auto& player) { return StringExtensions::ToUpper(player->name) == wanted; });
}

std::shared_ptr<SportsPlayer> FootballTeam::FindPlayerByName(std::string_view playerName) const {
    return getPlayerByName(playerName);
}

std::shared_ptr<FootballPlayer> FootballTeam::getBestPlayer() const {
    return Rosters::BestRated(listPlayers);
}

// Searches from the back, so reserves and special team come up before starters. With ratings 90,
// 80, 70 and a rookie of 78 at the end, it skips the rookie and the 70 and returns the 80. If
// nobody qualifies, the last player is returned.
std::shared_ptr<FootballPlayer> FootballTeam::getBatterForTrade() const {
    // An empty roster must leave here, since rend() - 1 below needs at least one element.
    if (listPlayers.empty()) return nullptr;
    // This reverse iterator points at the first player, and as the end of the search it leaves him
    // out. With a roster of one the search range is empty and that player is returned as the last.
    const auto quarterback = listPlayers.rend() - 1;  // who is not for sale
    const auto found = std::find_if(listPlayers.rbegin(), quarterback, [](const auto& player) {
        return !player->IsRookie() && player->GetPlayerRating() > TRADE_BAIT_ABOVE_RATING;
    });
    return found == quarterback ? listPlayers.back() : *found;
}

FootballPlayerList FootballTeam::getPotentialReplacementPlayers(const FootballPlayer& player, int position) const {
    // The player himself is left out by id, so another object with the same id is left out too.
    return ListExtensions::Where(
        listPlayers, [&](const auto& other) { return other->playerPosition == position && other->id != player.id; });
}

int FootballTeam::getRequireNumberOfPlayersAtPosition(int position) {
    // The range test guards the table: code 12 needs five players, while -1 or a code past the end
    // gives 1.
    return position >= 0 && position < std::ssize(REQUIRED_PLAYERS) ? REQUIRED_PLAYERS[position] : 1;
}

bool FootballTeam::doesItHaveEnoughPlayersAtPosition(int position) const {
    return std::ranges::count(listPlayers, position, &FootballPlayer::playerPosition) >=
           getRequireNumberOfPlayersAtPosition(position);
}

void FootballTeam::addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool /*reorganizePitchingStaff*/) {
    auto player = As<FootballPlayer>(newPlayer);
    Require(player, "new player").lastTeamId = id;
    // Drawn before he is appended, so the number he brings along is not among those in the list.
    player->JerseyNumber = Rosters::DrawFreeJersey(listPlayers).value_or(NO_JERSEY);
    // The pointer is moved away here, so nothing after this line may use player.
    listPlayers.push_back(std::move(player));
}

void FootballTeam::removePlayerById(std::string_view playerId) {
    Rosters::RemoveById(listPlayers, playerId);
}

void FootballTeam::removeGivenPlayers(const PlayerList& listFreeAgentPlayers) {
    Rosters::RemoveAll(listPlayers, listFreeAgentPlayers);
}

void FootballTeam::removeGivenPlayers(const FootballPlayerList& players) {
    Rosters::RemoveAll(listPlayers, players);
}

void FootballTeam::organizePositions() {
    FootballTeamHelper::organizeTeam(*this);
}

void FootballTeam::swapPlayers(const FootballPlayer& first, const FootballPlayer& second) {
    Logger::Guarded([&] { Rosters::Swap(listPlayers, first.id, second.id); });
}

void FootballTeam::Fields(serial::Visitor& field) {
    // The base class lists its fields first. The quoted names are separate from the member names,
    // so they have to stay as they are in the save format when a member is renamed.
    SportsTeam::Fields(field);
    field.Property("listPlayers", listPlayers);
    field("ListCustomStrategies", ListCustomStrategies);
    field("PointsScored", PointsScored);
    field("PointsAllowed", PointsAllowed);
    field("CoachingOffenseStrategy", CoachingOffenseStrategy);
    field("CoachingDefenseStrategy", CoachingDefenseStrategy);
    field.Property("StrategyLearner", StrategyLearner);
}

}  // namespace torvek
