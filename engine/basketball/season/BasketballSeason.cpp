// The league's teams, its schedule and its saved form.
#include "engine/basketball/season/BasketballSeason.h"

#include <utility>

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/core/league/NewLeague.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// Handed to the ScheduledSeason constructor, so that the base class can get at a day's games
// without knowing the basketball type. A day of another type throws std::bad_cast.
GameScoreList GamesOf(const GameDay& gameDay) {
    const auto& games = dynamic_cast<const BasketballGameDay&>(gameDay).listGameScores;
    return {games.begin(), games.end()};
}

}  // namespace

const serial::RecordType BasketballSeason::RECORD_TYPE =
    serial::RecordType::Of<BasketballSeason>("TorvekEngine20.Models.BasketballSeason");

BasketballSeason::BasketballSeason() : ScheduledSeason(GamesOf) {}

// During the playoffs only their finished flag counts and the day number is ignored.
bool BasketballSeason::isSeasonComplete() const {
    return isInPlayoffs() ? arePlayoffsFinished : currentDay > daysInSeason();
}

// The team and its standings row go in together under the same id, so the id must be final before
// the team is added.
void BasketballSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    const std::string& teamId = Require(newTeam, "team").id;
    ListTeams.push_back(As<BasketballTeam>(newTeam));
    ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(teamId));
}

// Built from ListTeams on the first call that finds teams, then returned as it stands. Teams added
// after that do not appear in it, so the league has to be complete before the schedule is drawn.
const std::vector<std::string>& BasketballSeason::getListTeamIds() {
    if (listTeamIds.empty()) {
        for (const auto& team : ListTeams) listTeamIds.push_back(team->id);
    }
    return listTeamIds;
}

std::shared_ptr<BasketballTeam> BasketballSeason::GetPlayerTeamById(std::string_view playerId) const {
    return As<BasketballTeam>(Season::GetPlayerTeamById(playerId));
}

// The list is new, but its players are the teams' own objects, so changing one changes the roster.
// They come team by team, in the order of ListTeams.
BasketballSeason::Players BasketballSeason::GetAllListPlayers() const {
    Players players;
    for (const auto& team : ListTeams)
        players.insert(players.end(), team->ListPlayers.begin(), team->ListPlayers.end());
    return players;
}

// Sorts into a separate list; ListTeamsStats keeps its own order.
TeamStatsList BasketballSeason::GetSortedListTeamStats() const {
    return ListExtensions::OrderByDescending(ListTeamsStats, &SportsTeamStats::percentage);
}

std::shared_ptr<BasketballGameDay> BasketballSeason::getGameDay(int day) {
    return As<BasketballGameDay>(FindGameDay(day));
}

// Day 0 has no day before it, so the look-up for day -1 is avoided.
std::shared_ptr<BasketballGameDay> BasketballSeason::GetLastGameDay() {
    return currentDay == 0 ? nullptr : getGameDay(currentDay - 1);
}

std::shared_ptr<BasketballGameDay> BasketballSeason::GetGameDayById(const std::string& id) {
    return As<BasketballGameDay>(FindGameDayById(id));
}

std::shared_ptr<BasketballGameScore> BasketballSeason::GetTodayTeamGameScore(const std::string& teamId) {
    const auto today = GetCurrentGameDay();
    return today ? today->GetGameScoreByTeamId(teamId) : nullptr;
}

// The argument serves only as a key. Both teams must match in the same roles, so A hosting B does
// not find B hosting A. What comes back is the scheduled game itself, not the argument.
std::shared_ptr<BasketballGameScore> BasketballSeason::GetGameScoreForTeamAndDay(const BasketballGameScore& gameScore) {
    const auto today = GetCurrentGameDay();
    if (!today) return nullptr;
    return ListExtensions::FirstOrDefault(today->listGameScores, [&](const auto& scheduled) {
        return scheduled->homeTeamId == gameScore.homeTeamId && scheduled->visitorTeamId == gameScore.visitorTeamId;
    });
}

void BasketballSeason::AddGameDay(std::shared_ptr<BasketballGameDay> gameDay) {
    AddNewGameDay(std::move(gameDay));
}

// Every day is a draw of its own, so neither opponents nor home games are balanced.
void BasketballSeason::generateGameDayForDay(int /*day*/) {
    const auto gameDay = std::make_shared<BasketballGameDay>();
    // The first id of each pair is the host. The day number plays no part in the draw.
    for (const auto& [homeId, visitorId] : NewLeague::DrawPairings(getListTeamIds())) {
        gameDay->AddGameScore(std::make_shared<BasketballGameScore>(homeId, visitorId));
    }
    AddGameDay(gameDay);
}

// Makes one draw per day, so 82 gives 82 separate draws, and zero or less adds nothing. Days
// already scheduled are not cleared here.
void BasketballSeason::GenerateDaysForSeason(int days) {
    for (int day = 0; day < days; ++day) generateGameDayForDay(day);
}

// Wipes the score, the summary and both teams' statistics but leaves the team ids, so the fixture
// itself stays in place.
void BasketballSeason::ClearResult(GameScore& gameScore) const {
    auto& game = dynamic_cast<BasketballGameScore&>(gameScore);
    game.finalHomeTeamScore = game.finalVisitorTeamScore = 0;
    game.summary.clear();
    game.HomeTeamStats = {};
    game.VisitorTeamStats = {};
}

// The private listTeamIds is not among these fields: getListTeamIds rebuilds it from ListTeams
// whenever it is empty, as in a newly constructed season.
void BasketballSeason::Fields(serial::Visitor& field) {
    Season::Fields(field);
    field("ListTeams", ListTeams);
    field("ListTeamsStats", ListTeamsStats);
    field("freeAgentsTeam", freeAgentsTeam);
    field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    field("ListPlayoffsFirstRoundTeamIds", ListPlayoffsFirstRoundTeamIds);
    field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    field("IsEasyMode", IsEasyMode);
    field("IsAcceptingTradeNotifications", IsAcceptingTradeNotifications);
    field("listTeamIdsPlayedToday", listTeamIdsPlayedToday);
}

}  // namespace torvek
