// The league's teams, its schedule and its saved form.
#include "engine/baseball/season/BaseballSeason.h"

#include <utility>

#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/core/league/NewLeague.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

using ListExtensions::FirstOrDefault;

// Used both for the days made from one draw and for the step in generateDaysForSeason, so the two
// stay in line when it changes.
constexpr int DAYS_PER_PAIRING = 2;
constexpr double REBUILDING_BELOW_PERCENTAGE = 0.4;

// Handed to ScheduledSeason by the constructor, so that the base can reach a day's games while it
// knows the day just as a GameDay. The reference cast throws std::bad_cast for a day of another
// type.
GameScoreList GamesOf(const GameDay& gameDay) {
    const auto& games = dynamic_cast<const BaseballGameDay&>(gameDay).listGameScores;
    return {games.begin(), games.end()};
}

// The member pointer picks the list, so one body serves batters and pitchers. Players come out in
// team order and, within a team, in the order of its own list.
template <class List>
List OfAllTeams(const BaseballTeamList& teams, List BaseballTeam::*list) {
    List players;
    for (const auto& team : teams) players.insert(players.end(), ((*team).*list).begin(), ((*team).*list).end());
    return players;
}

}  // namespace

const serial::RecordType BaseballSeason::RECORD_TYPE =
    serial::RecordType::Of<BaseballSeason>("TorvekEngine20.Models.BaseballSeason");

BaseballSeason::BaseballSeason() : ScheduledSeason(GamesOf) {}

// In the playoffs the day count no longer matters. Before them the comparison is strict: on the
// day equal to daysInSeason() this is still false, though StartNextPhaseIfDue starts the playoffs
// on that day.
bool BaseballSeason::isSeasonComplete() const {
    return isInPlayoffs() ? arePlayoffsFinished : currentDay > daysInSeason();
}

// The start day itself is still closed. finishCurrentGameDay asks after it has moved the day on,
// so scouting first runs when the day becomes the start day plus one.
bool BaseballSeason::IsInternationalScoutingOpen() const {
    return !isPreseason && !isOffseason && !isInPlayoffs() &&
           currentDay > BaseballGameConsts::INTERNATIONAL_SCOUTING_START_DAY;
}

// The flag closes the pick for the rest of that day. It is saved with the season, so loading the
// game does not open the pick again.
bool BaseballSeason::IsInternationalPickDay() const {
    return isPreseason && currentDay == BaseballGameConsts::INTERNATIONAL_SCOUTING_PICK_DAY &&
           !hasPickedInternationalProspect;
}

// A team and its standings record are added together, since isTeamRebuilding and the sorted
// standings look at the records and not at the teams. A null team throws before either list has
// changed.
void BaseballSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    const std::string& teamId = Require(newTeam, "team").id;
    ListTeams.push_back(As<BaseballTeam>(newTeam));
    ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(teamId));
}

// Filled on the first call and then returned as it stands, also after a load, because the list is
// saved. Teams added to ListTeams after that do not reach a filled list, so add them before the
// first schedule is drawn.
const std::vector<std::string>& BaseballSeason::getListTeamIds() {
    if (listTeamIds.empty()) {
        for (const auto& team : ListTeams) listTeamIds.push_back(team->id);
    }
    return listTeamIds;
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetBatterTeamById(std::string_view batterId) const {
    return FirstOrDefault(ListTeams, [batterId](const auto& team) { return team->getBatterById(batterId); });
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetPitcherTeamById(std::string_view pitcherId) const {
    return FirstOrDefault(ListTeams, [pitcherId](const auto& team) { return team->getPitcherById(pitcherId); });
}

// Pitchers are searched just when no team has a batter with this id.
std::shared_ptr<BaseballTeam> BaseballSeason::GetPlayerTeamById(std::string_view playerId) const {
    const auto team = GetBatterTeamById(playerId);
    return team ? team : GetPitcherTeamById(playerId);
}

BaseballBatterList BaseballSeason::allListBatters() const {
    return OfAllTeams(ListTeams, &BaseballTeam::listBatters);
}

BaseballPitcherList BaseballSeason::allListPitchers() const {
    return OfAllTeams(ListTeams, &BaseballTeam::listPitchers);
}

// Gives a sorted copy. ListTeamsStats keeps its own order.
TeamStatsList BaseballSeason::sortedListTeamStats() const {
    return ListExtensions::OrderByDescending(ListTeamsStats, &SportsTeamStats::percentage);
}

// Both ends of the period count as inside it, while the percentage must be strictly below the
// limit: 0.399 is rebuilding, 0.4 is not. A team without a standings record is never rebuilding.
bool BaseballSeason::isTeamRebuilding(const BaseballTeam& team) const {
    const auto stats = getTeamStatsById(team.id);
    return stats && currentDay >= GameConsts::REBUILDING_START_DAY && currentDay <= GameConsts::TRADE_PERIOD_END_DAY &&
           stats->percentage() < REBUILDING_BELOW_PERCENTAGE;
}

std::shared_ptr<BaseballGameDay> BaseballSeason::getGameDay(int day) {
    return day < 0 ? nullptr : As<BaseballGameDay>(FindGameDay(day));
}

std::shared_ptr<BaseballGameDay> BaseballSeason::getGameDayById(const std::string& id) {
    return As<BaseballGameDay>(FindGameDayById(id));
}

std::shared_ptr<BaseballGameDay> BaseballSeason::getNullableGameDayById(const std::string& id) {
    return As<BaseballGameDay>(PeekGameDayById(id));
}

// Looks the day up through getGameDay, so a day held from an earlier look-up may have left the
// cache after this call.
std::shared_ptr<BaseballGameScore> BaseballSeason::getTodayTeamGameScore(const std::string& teamId) {
    const auto today = currentGameDay();
    return today ? today->getGameScoreByTeamId(teamId) : nullptr;
}

// Home and visitor must both match. If A hosts B today, a game in which B hosts A gives null,
// although both teams play today.
std::shared_ptr<BaseballGameScore> BaseballSeason::getGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    const auto scheduled = getTodayTeamGameScore(gameScore.homeTeamId);
    const bool isSameGame = scheduled && scheduled->homeTeamId == gameScore.homeTeamId &&
                            scheduled->visitorTeamId == gameScore.visitorTeamId;
    return isSameGame ? scheduled : nullptr;
}

void BaseballSeason::AddGameDay(std::shared_ptr<BaseballGameDay> gameDay) {
    AddNewGameDay(std::move(gameDay));
}

void BaseballSeason::generateGameDayForDay(int /*day*/) {
    // Drawn once, outside the loop, so that the days share their pairs and home sides. Each day
    // still gets game objects of its own, so a result written to one does not show in the other.
    const auto pairings = NewLeague::DrawPairings(getListTeamIds());
    for (int day = 0; day < DAYS_PER_PAIRING; ++day) {
        const auto gameDay = std::make_shared<BaseballGameDay>();
        for (const auto& [homeId, visitorId] : pairings) {
            gameDay->addGameScore(std::make_shared<BaseballGameScore>(homeId, visitorId));
        }
        AddGameDay(gameDay);
    }
}

void BaseballSeason::generateDaysForSeason(int days) {
    // Days are made in whole pairs: for 10 the loop runs at 1, 3, 5, 7 and 9 and makes ten days,
    // for 9 it stops after 7 and makes eight. For 1 or less it makes none.
    for (int day = 1; day < days; day += DAYS_PER_PAIRING) generateGameDayForDay(day);
}

// Wipes the result in place and leaves the two team ids, so the same fixture can be played again.
// The summary has to go too, because generateGamesForCurrentDay skips a game whose summary is not
// empty.
void BaseballSeason::ClearResult(GameScore& gameScore) const {
    auto& game = dynamic_cast<BaseballGameScore&>(gameScore);
    game.homeTeamScore = game.visitorTeamScore = game.inningsCount = 0;
    game.summary.clear();
    game.HomeHitResults.clear();
    game.VisitorHitResults.clear();
}

// The cached days are left out: each has its own file, and a second copy here could only disagree with it.
void BaseballSeason::Fields(serial::Visitor& field) {
    // Names Season and not the direct base, ScheduledSeason, so nothing that ScheduledSeason might
    // add of its own is visited.
    Season::Fields(field);
    field("ListTeams", ListTeams);
    field("ListTeamsStats", ListTeamsStats);
    field("listTeamIds", listTeamIds);
    field("freeAgentsTeam", freeAgentsTeam);
    field("listPlayoffsWildcardTeamIds", listPlayoffsWildcardTeamIds);
    field("listPlayoffsSecondRoundTeamIds", listPlayoffsSecondRoundTeamIds);
    field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    field("shouldBalancePitching", shouldBalancePitching);
    field("hasPickedInternationalProspect", hasPickedInternationalProspect);
    field("IsUsingAutoBalanceV3", IsUsingAutoBalanceV3);
    field("listTeamIdsPlayedToday", listTeamIdsPlayedToday);
}

}  // namespace torvek
