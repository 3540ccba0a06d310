/*
 * Moves players between the coach's team and its farm roster, and settles the farm team's games by
 * chance. Both moves look the player up by id on the side that he leaves and hand the same object
 * to the other side. The size of the roster feeds the chance of a win, so moving players also
 * changes the results to come.
 */
#include "engine/football/draft/FootballMinorTeam.h"

#include <utility>

#include "engine/core/model/Rosters.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/football/roster/FootballTeam.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr float WIN_CHANCE_AFTER_WIN = 0.6f;
constexpr float WIN_CHANCE_AFTER_LOSS = 0.45f;
constexpr float PLAYERS_FOR_A_SURE_WIN = 20;

}  // namespace

const serial::RecordType FootballMinorTeam::RECORD_TYPE =
    serial::RecordType::Of<FootballMinorTeam>("TorvekEngine20.Models.FootballMinorTeam");

FootballMinorTeam::FootballMinorTeam(std::string name, std::string color)
    : MinorTeam(std::move(name), std::move(color)) {}

void FootballMinorTeam::removeGivenPlayers(const PlayerList& listFreeAgentPlayers) {
    Rosters::RemoveAll(ListPlayers, listFreeAgentPlayers);
}

void FootballMinorTeam::AddPlayerToMinorTeam(FootballTeam& selectedTeam, const SportsPlayer& selectedPlayer) {
    auto player = selectedTeam.getPlayerById(selectedPlayer.id);
    if (!player) return;
    player->listOfferedContract.clear();
    // The local pointer keeps him alive once he is off the team. It is moved into the farm list
    // last, because the removal still reads his id.
    selectedTeam.removePlayerById(player->id);
    ListPlayers.push_back(std::move(player));
}

void FootballMinorTeam::RecallPlayerFromMinorTeam(FootballTeam& selectedTeam, const SportsPlayer& selectedPlayer) {
    if (const auto recalled = GetPlayerById(selectedPlayer.id)) {
        selectedTeam.addNewPlayer(recalled, false);
        Rosters::RemoveById(ListPlayers, recalled->id);
    }
}

bool FootballMinorTeam::handleMinorTeam(SportsTeam& /*foundTeam*/, bool hasBigLeagueTeamWon,
                                        IPostmanEngine& /*postmanEngine*/) {
    // Eight players after a win of the big team make 0.6 + 8/20 = 1, and eleven after a loss 0.45
    // + 11/20 = 1. An empty roster is left with the base chance.
    const float chance = (hasBigLeagueTeamWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS) +
                         static_cast<float>(ListPlayers.size()) / PLAYERS_FOR_A_SURE_WIN;
    const bool hasWon = RandomExtension::NextDouble() < chance;
    ++(hasWon ? Wins : Losses);
    return hasWon;
}

void FootballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    for (const auto& player : ListPlayers) player->UpdatePlayerAfterSeason(false);
}

void FootballMinorTeam::Fields(serial::Visitor& field) {
    MinorTeam::Fields(field);
    field("ListPlayers", ListPlayers);
}

}  // namespace torvek
