/*
 * Answers questions about a league year and resets it for the next one. The look-ups and windows
 * are computed on each call from the lists and day counters, so nothing has to be refreshed when
 * those change. The team lists and the draft day come from the virtual methods of the concrete
 * sport, while the playoff lists, flags and hall of fame are kept here.
 */
#include "engine/core/model/Season.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int DRAFT_WINDOW_DAYS = 4;

}  // namespace

const serial::RecordType Season::RECORD_TYPE = serial::RecordType::Of<Season>("TorvekEngine20.Models.Season");

std::shared_ptr<SportsTeam> Season::getTeamById(std::string_view teamId) const {
    return FindById(Teams(), teamId);
}

std::shared_ptr<SportsTeamStats> Season::getTeamStatsById(std::string_view teamId) const {
    const TeamStatsList& records = TeamsStats();
    const auto record = std::ranges::find(records, teamId, &SportsTeamStats::teamId);
    return record == records.end() ? nullptr : *record;
}

std::shared_ptr<SportsTeam> Season::GetPlayerTeamById(std::string_view playerId) const {
    for (const auto& team : Teams()) {
        if (team->getPlayerById(playerId)) return team;
    }
    return nullptr;
}

PlayerList Season::GetAllListPlayers() const {
    PlayerList players;
    // The elements are moved out of what Roster() returns, which suits a list returned by value.
    // If it gave a mutable reference to the team's own list, this loop would leave that list full
    // of null pointers.
    for (const auto& team : Teams()) std::ranges::move(team->Roster(), std::back_inserter(players));
    return players;
}

void Season::startSeason() {
    id = RandomExtension::GenerateId();
    currentDay = 0;
}

// Clears the progress of the year but keeps the id, the game options and the hall of fame. The
// playoff day and step count from 1, whereas currentDay counts from 0.
void Season::restartSeason() {
    seasonType = SEASON_TYPE_LEAGUE;
    arePlayoffsFinished = false;
    playoffsChampionTeamId.clear();
    playoffsDay = 1;
    currentPlayoffsStep = 1;
    listPlayoffsTeamIds.clear();
    listPlayoffsFinaleTeamIds.clear();
    currentDay = 0;
    hasDraftedPlayers = false;
    isOffseason = false;
    offseasonDay = 0;
    listMadeTradeOffers.clear();
}

bool Season::isDraftOpen() const {
    // The opening day counts as the first of the window: with a draft day of 10 the draft is open
    // on days 10 to 13 and closed on 14, or as soon as the players are drafted.
    const int daysSinceOpening = currentDay - draftDay();
    return !hasDraftedPlayers && daysSinceOpening >= 0 && daysSinceOpening < DRAFT_WINDOW_DAYS;
}

bool Season::areTradesOpen() const {
    // The free agency day itself is still closed. After it, the offseason falls through to the
    // ordinary deadline on currentDay.
    if (isOffseason && offseasonDay <= GameConsts::OFFSEASON_FREE_AGENCY_DAY) return false;
    return currentDay < GameConsts::TRADE_PERIOD_END_DAY;
}

int Season::getTeamPlayoffsRanking(std::string_view teamId) const {
    if (!ListExtensions::Contains(listPlayoffsTeamIds, teamId)) return -1;
    // A team that made the playoffs but not the final ends here, so the last line sees finalists
    // only. Until a champion is recorded, both finalists rank 2.
    if (!ListExtensions::Contains(listPlayoffsFinaleTeamIds, teamId)) return 3;
    return teamId == playoffsChampionTeamId ? 1 : 2;
}

void Season::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // Pay before training: the price depends on the training bonus that the next line raises.
    selectedTeam.AddTrainingPoints(-selectedPlayer.GetNextTrainingLevelPrice());
    selectedPlayer.TrainPlayer();
}

void Season::AddPlayerToHallOfFame(const std::string& teamId, std::shared_ptr<SportsPlayer> player) {
    mapHallOfFame[teamId].push_back(std::move(player));
}

void Season::AddPlayerToHallOfFame(SportsTeam& team, std::shared_ptr<SportsPlayer> player,
                                   IPostmanEngine& postmanEngine, bool sendMessage) {
    // The reference is taken before the pointer is moved away. It stays valid for the message
    // because the hall of fame list then holds the player.
    const SportsPlayer& inductee = Require(player, "player");
    AddPlayerToHallOfFame(team.id, std::move(player));
    if (sendMessage) postmanEngine.sendHofMessage(team, inductee);
}

void Season::Fields(serial::Visitor& field) {
    field("id", id);
    field("currentDay", currentDay);
    field("seasonType", seasonType);
    field("hasToFinishDay", hasToFinishDay);
    field("playoffsDay", playoffsDay);
    field("currentPlayoffsStep", currentPlayoffsStep);
    field("arePlayoffsFinished", arePlayoffsFinished);
    field("playoffsChampionTeamId", playoffsChampionTeamId);
    field("listPlayoffsTeamIds", listPlayoffsTeamIds);
    field("listPlayoffsFinaleTeamIds", listPlayoffsFinaleTeamIds);
    field("tradeBlock", tradeBlock);
    field("IsWomenLeague", IsWomenLeague);
    field("IsUsingRandomRoster", IsUsingRandomRoster);
    field("IsChallengeMode", IsChallengeMode);
    field("listGamedaysIds", listGamedaysIds);
    field("hasDraftedPlayers", hasDraftedPlayers);
    field("isOffseason", isOffseason);
    field("offseasonDay", offseasonDay);
    field("isPreseason", isPreseason);
    field("isHardMode", isHardMode);
    field("isExtremeMode", isExtremeMode);
    field("AreInjuriesEnabled", AreInjuriesEnabled);
    field("LegendsContestCity", LegendsContestCity);
    field("mapHallOfFame", mapHallOfFame);
    field("listMadeTradeOffers", listMadeTradeOffers);
}

}  // namespace torvek
