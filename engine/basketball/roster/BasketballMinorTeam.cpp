/*
 * Runs a team's farm: players move between the two rosters, the farm plays its games by a single
 * draw, and its players age after the season. A move takes the player out of one list before he
 * enters the other, so he is never in both. GetSendDownRefusal only gives an answer;
 * AddPlayerToMinorTeam does not ask it, so the caller has to do so first.
 */
#include "engine/basketball/roster/BasketballMinorTeam.h"

#include <utility>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/Rosters.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr float WIN_CHANCE_AFTER_WIN = 0.55f;
constexpr float WIN_CHANCE_AFTER_LOSS = 0.4f;
constexpr float WIN_CHANCE_PER_PLAYER = 0.0625f;

}  // namespace

const serial::RecordType BasketballMinorTeam::RECORD_TYPE =
    serial::RecordType::Of<BasketballMinorTeam>("TorvekEngine20.Models.BasketballMinorTeam");

BasketballMinorTeam::BasketballMinorTeam(std::string name, std::string color)
    : MinorTeam(std::move(name), std::move(color)) {}

std::shared_ptr<BasketballPlayer> BasketballMinorTeam::GetPlayerById(std::string_view playerId) const {
    return FindById(ListPlayers, playerId);
}

void BasketballMinorTeam::removeGivenPlayers(const PlayerList& listFreeAgentPlayers) {
    Rosters::RemoveAll(ListPlayers, listFreeAgentPlayers);
}

// The first reason that applies is the one given, so the order of the checks matters. A team at
// exactly the minimum is refused too, as sending one down would leave it short. An empty result
// means that he may go.
std::optional<std::string_view> BasketballMinorTeam::GetSendDownRefusal(const BasketballTeam& team,
                                                                        const BasketballPlayer& player,
                                                                        std::string_view favoritePlayerId) {
    if (player.HasInternationalContract()) return "minor_team_international_error";
    if (std::ssize(team.ListPlayers) <= BasketballTeam::MIN_PLAYERS_COUNT) return "minor_team_limit_error";
    if (player.id == favoritePlayerId) return "favorite_player_minor_team_error";
    return std::nullopt;
}

void BasketballMinorTeam::AddPlayerToMinorTeam(BasketballTeam& team, const BasketballPlayer& player) {
    // Nothing happens when he is not on the team. His open contract offers do not follow him down.
    if (auto sentDown = Rosters::RemoveById(team.ListPlayers, player.id)) {
        sentDown->listOfferedContract.clear();
        ListPlayers.push_back(std::move(sentDown));
    }
}

void BasketballMinorTeam::RecallPlayerFromMinorTeam(BasketballTeam& team, const BasketballPlayer& player) {
    if (auto recalled = Rosters::RemoveById(ListPlayers, player.id)) team.addNewPlayer(std::move(recalled), false);
}

bool BasketballMinorTeam::handleMinorTeam(SportsTeam& /*foundTeam*/, bool hasWon, IPostmanEngine& /*postmanEngine*/) {
    // Each player on the farm adds 0.0625: with four of them the chance is 0.8 after a win and
    // 0.65 after a loss. The sum is not capped, and eight after a win make 1.05.
    const float chance = (hasWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS) +
                         static_cast<float>(ListPlayers.size()) * WIN_CHANCE_PER_PLAYER;
    const bool hasFarmWon = RandomExtension::NextDouble() < chance;
    ++(hasFarmWon ? Wins : Losses);
    // Done for each player whether the farm has won or lost.
    for (const auto& player : ListPlayers) OnMinorTeamPlayed(*player);
    return hasFarmWon;
}

void BasketballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    // The farm has no preseason, so its players always age.
    for (const auto& player : ListPlayers) player->UpdatePlayerAfterSeason(false);
}

void BasketballMinorTeam::Fields(serial::Visitor& field) {
    MinorTeam::Fields(field);
    field("ListPlayers", ListPlayers);
}

}  // namespace torvek
