/*
 * Moves players between the big team and its affiliate, and plays the affiliate's season without
 * simulating any game. One draw a day decides its result, and a win gives its players a chance of
 * training. Four rival records advance in the same call and exist only to be compared in the
 * division rank. Batters and pitchers sit in separate lists, so moves and removals have to deal
 * with both.
 */
#include "engine/baseball/roster/BaseballMinorTeam.h"

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int OTHER_DIVISION_TEAMS_COUNT = 4;
constexpr float WIN_CHANCE_AFTER_WIN = 0.6f;
constexpr float WIN_CHANCE_AFTER_LOSS = 0.45f;
constexpr float PLAYERS_FOR_A_SURE_WIN = 20;

template <class List>
void SendDown(List& from, List& to, std::string_view playerId) {
    // AddPlayerToMinorTeam tries both lists with the same id; the one that doesn't hold him yields
    // nothing and is left alone. Offers are cleared before he joins the new list.
    if (auto player = Rosters::RemoveById(from, playerId)) {
        player->listOfferedContract.clear();
        to.push_back(std::move(player));
    }
}

}  // namespace

const serial::RecordType BaseballMinorTeam::RECORD_TYPE =
    serial::RecordType::Of<BaseballMinorTeam>("TorvekEngine20.Models.BaseballMinorTeam");

BaseballMinorTeam::BaseballMinorTeam(std::string name, std::string color)
    : MinorTeam(std::move(name), std::move(color)) {}

void BaseballMinorTeam::removeGivenPlayers(const PlayerList& listFreeAgentPlayers) {
    Rosters::RemoveAll(ListBatters, listFreeAgentPlayers);
    Rosters::RemoveAll(ListPitchers, listFreeAgentPlayers);
}

void BaseballMinorTeam::AddPlayerToMinorTeam(BaseballTeam& selectedTeam, const SportsPlayer& selectedPlayer) {
    SendDown(selectedTeam.listBatters, ListBatters, selectedPlayer.id);
    SendDown(selectedTeam.listPitchers, ListPitchers, selectedPlayer.id);
}

void BaseballMinorTeam::RecallPlayerFromMinorTeam(BaseballTeam& selectedTeam, const SportsPlayer& selectedPlayer) {
    // The shared pointer keeps him alive while he leaves this roster. He is added to the big team
    // first and removed here afterwards, and an id that isn't found changes neither side.
    if (const auto recalled = GetPlayerById(selectedPlayer.id)) {
        selectedTeam.addNewPlayer(recalled, false);
        removeGivenPlayers({recalled});
    }
}

bool BaseballMinorTeam::handleMinorTeam(SportsTeam& /*foundTeam*/, bool hasBigLeagueTeamWon,
                                        IPostmanEngine& /*postmanEngine*/) {
    float chance = hasBigLeagueTeamWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS;
    // Each player adds 0.05. Five batters and three pitchers give 0.4, so the chance is 1.0 after
    // a big-league win and 0.85 after a loss. It may pass 1, which does no harm in a comparison.
    chance += static_cast<float>(ListBatters.size()) / PLAYERS_FOR_A_SURE_WIN +
              static_cast<float>(ListPitchers.size()) / PLAYERS_FOR_A_SURE_WIN;

    const bool hasWon = RandomExtension::NextDouble() < chance;
    ++(hasWon ? Wins : Losses);
    if (hasWon) GivePotentialTrainingToPlayers();

    // The others get the same chance, on purpose: the race stays close however strong the affiliate is.
    CreateOtherDivisionTeamsIfNeeded();
    for (auto& [wins, losses] : listOtherDivisionTeamsRecord)
        ++(RandomExtension::NextDouble() < chance ? wins : losses);
    return hasWon;
}

int BaseballMinorTeam::GetDivisionRank() {
    CreateOtherDivisionTeamsIfNeeded();
    // Without games there is nothing to compare, so the affiliate starts on top.
    if (Wins + Losses == 0) return 1;
    // Each rival strictly ahead counts as one: two ahead make it third.
    return 1 + ListExtensions::SumBy(listOtherDivisionTeamsRecord, [this](const auto& record) {
               return Ratio(record.first, record.first + record.second) > WinningPercentage();
           });
}

void BaseballMinorTeam::CreateOtherDivisionTeamsIfNeeded() {
    // New pairs start at 0-0. Filling only an empty list keeps records already there, so callers
    // may repeat this freely.
    if (listOtherDivisionTeamsRecord.empty()) listOtherDivisionTeamsRecord.resize(OTHER_DIVISION_TEAMS_COUNT);
}

void BaseballMinorTeam::GivePotentialTrainingToPlayers() {
    for (const auto& player : AllAs<BaseballPlayer>(Roster())) {
        // Each player gets his own roll, and one who can't be trained uses none.
        if (player->CanBeTrained() &&
            RandomExtension::RollD100() <= BaseballGameConsts::MINOR_TEAM_TRAINING_PROBABILITY) {
            player->TrainPlayer();
        }
    }
}

void BaseballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    for (const auto& player : Roster()) player->UpdatePlayerAfterSeason(isPreseason);
}

void BaseballMinorTeam::Fields(serial::Visitor& field) {
    MinorTeam::Fields(field);
    field("ListBatters", ListBatters);
    field("ListPitchers", ListPitchers);
    field("listOtherDivisionTeamsRecord", listOtherDivisionTeamsRecord);
}

}  // namespace torvek
