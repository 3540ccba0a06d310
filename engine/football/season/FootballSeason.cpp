// The league's teams, its schedule and its saved form.
#include "engine/football/season/FootballSeason.h"

#include <algorithm>
#include <utility>

#include "engine/core/league/NewLeague.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/football/match/FootballGameDay.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// A player earns his place in the hall with one of these.
constexpr int HALL_ALL_STAR_TITLES = 4;  // more than
constexpr int HALL_MVP_TITLES = 1;       // more than
constexpr int HALL_GAMES = 75;           // more than
constexpr int HALL_RATING = 91;          // at least

// Trades reopen on this day of the offseason.
constexpr int OFFSEASON_TRADES_DAY = 3;  // after

// The constructor hands this to ScheduledSeason, which gets at the scores of a football day
// through it. A day of another sport makes the cast throw std::bad_cast.
GameScoreList GamesOf(const GameDay& gameDay) {
    const auto& games = dynamic_cast<const FootballGameDay&>(gameDay).listGameScores;
    return {games.begin(), games.end()};
}

}  // namespace

const serial::RecordType FootballSeason::RECORD_TYPE =
    serial::RecordType::Of<FootballSeason>("TorvekEngine20.Models.FootballSeason");

FootballSeason::FootballSeason() : ScheduledSeason(GamesOf) {}

// Once the playoffs have begun the day count no longer matters. Before that, the last day itself
// does not count as complete: currentDay must be greater than daysInSeason().
bool FootballSeason::isSeasonComplete() const {
    return isInPlayoffs() ? arePlayoffsFinished : currentDay > daysInSeason();
}

// The deadline on currentDay holds in the offseason too, so both conditions must be met then. With
// OFFSEASON_TRADES_DAY at 3, offseason day 3 is still closed and day 4 is the first open one.
bool FootballSeason::areTradesOpen() const {
    return currentDay < FootballGameConsts::TRADE_PERIOD_END_DAY &&
           (!isOffseason || offseasonDay > OFFSEASON_TRADES_DAY);
}

// Each team gets its statistics entry in the same call, which keeps the two lists equally long and
// in the same order. teamId refers into the team object, so newTeam has to stay alive until the
// entry is made.
void FootballSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    const std::string& teamId = Require(newTeam, "team").id;
    listTeams.push_back(As<FootballTeam>(newTeam));
    listTeamsStats.push_back(std::make_shared<SportsTeamStats>(teamId));
    listTeamIds.clear();
}

// A count that differs from the number of teams triggers the rebuild. That covers the clearing in
// AddNewTeam and also a season read from its record, since Fields does not store these ids.
const std::vector<std::string>& FootballSeason::GetListTeamIds() {
    if (listTeamIds.size() != listTeams.size()) {
        listTeamIds.clear();
        for (const auto& team : listTeams) listTeamIds.push_back(team->id);
    }
    return listTeamIds;
}

std::shared_ptr<FootballTeam> FootballSeason::GetPlayerTeamById(std::string_view playerId) const {
    return ListExtensions::FirstOrDefault(
        listTeams, [playerId](const auto& team) { return team->getPlayerById(playerId) != nullptr; });
}

FootballPlayerList FootballSeason::getAllListPlayers() const {
    FootballPlayerList players;
    for (const auto& team : listTeams)
        players.insert(players.end(), team->listPlayers.begin(), team->listPlayers.end());
    return players;
}

// Sorts a copy; listTeamsStats itself keeps the order in which the teams were added.
TeamStatsList FootballSeason::getSortedListTeamStats() const {
    return ListExtensions::OrderByDescending(listTeamsStats, &SportsTeamStats::percentage);
}

std::shared_ptr<FootballGameDay> FootballSeason::getGameDay(int day) {
    return day < 0 ? nullptr : As<FootballGameDay>(FindGameDay(day));
}

std::shared_ptr<FootballGameDay> FootballSeason::getGameDayById(const std::string& id) {
    return As<FootballGameDay>(FindGameDayById(id));
}

std::shared_ptr<FootballGameScore> FootballSeason::getTodayTeamGameScore(const std::string& teamId) {
    const auto today = GetCurrentGameDay();
    return today ? today->getGameScoreByTeamId(teamId) : nullptr;
}

std::shared_ptr<FootballGameScore> FootballSeason::getGameScoreForTeamAndDay(const FootballGameScore& gameScore) {
    const auto today = GetCurrentGameDay();
    if (!today) return nullptr;
    // Only the current day is searched, and the roles must agree: a game of A at home to B does
    // not match one of B at home to A.
    return ListExtensions::FirstOrDefault(today->listGameScores, [&](const auto& scheduled) {
        return scheduled->homeTeamId == gameScore.homeTeamId && scheduled->visitorTeamId == gameScore.visitorTeamId;
    });
}

void FootballSeason::updateGameScoreForTeamAndDay(const FootballGameScore& gameScore) {
    // Copies into the scheduled object instead of replacing it, so whoever already holds that
    // score sees the result. A game that is not on today's schedule is ignored.
    if (const auto scheduled = getGameScoreForTeamAndDay(gameScore)) scheduled->copy(gameScore);
}

void FootballSeason::AddGameDay(std::shared_ptr<FootballGameDay> gameDay) {
    AddNewGameDay(std::move(gameDay));
}

// The day number is not used: the new day is added to the schedule as the next one, so calling
// this twice for the same day adds two days, each with its own draw.
void FootballSeason::generateGameDayForDay(int /*day*/) {
    const auto gameDay = std::make_shared<FootballGameDay>();
    for (const auto& [homeId, visitorId] : NewLeague::DrawPairings(GetListTeamIds())) {
        gameDay->addGameScore(std::make_shared<FootballGameScore>(homeId, visitorId));
    }
    AddGameDay(gameDay);
}

void FootballSeason::generateDaysForSeason(int days) {
    for (int day = 0; day < days; ++day) generateGameDayForDay(day);
}

// An id that belongs to no team, such as an empty one, is passed over without an error;
// improveTeamMorale does the same.
void FootballSeason::relaxTeam(std::string_view teamId) {
    const auto team = getTeamById(teamId);
    if (!team) return;
    for (const auto& player : team->listPlayers) player->addOrRemoveEnergy(GameConsts::ENERGY_REST_BONUS);
}

void FootballSeason::improveTeamMorale(std::string_view teamId, int bonus) {
    const auto team = getTeamById(teamId);
    if (!team) return;
    for (const auto& player : team->listPlayers) player->addOrRemoveMorale(bonus);
}

bool FootballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    const auto titles = [&](int title) { return std::ranges::count(player.listTitles, title); };
    // These three count only together: 76 games with a rating of 91 at the all-star level pass,
    // but 75 games do not, whatever the rating.
    const bool hasGreatCareer = player.playedGames() > HALL_GAMES && player.GetPlayerRating() >= HALL_RATING &&
                                player.playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // One of the four routes is enough. Four all-star titles fall short and five suffice; for MVP
    // titles it takes two.
    return titles(FootballPlayer::TITLE_PLAYER_ALL_STAR) > HALL_ALL_STAR_TITLES ||
           titles(FootballPlayer::TITLE_PLAYER_MVP) > HALL_MVP_TITLES || player.IsLegendary() || hasGreatCareer;
}

void FootballSeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    Season::TrainPlayer(selectedPlayer, selectedTeam);

    const auto canImprove = [](const auto& player) { return player->TrainingBonus < GameConsts::TRAINING_MAX_LEVEL; };
    for (const auto& team : listTeams) {
        if (team->id == selectedTeam.id) continue;
        // The filter comes before the choice, so a team whose best player is already at the
        // training limit trains the best of the others. If everybody is at the limit, the result
        // is null and the team is skipped.
        const auto pupil = Rosters::BestRated(ListExtensions::Where(team->listPlayers, canImprove));
        // Names the base version explicitly: a plain call would come back to this override and
        // start another round through the whole league.
        if (pupil) Season::TrainPlayer(*pupil, *team);
    }
}

// Const towards the season only; the score passed in is wiped. It must be a football score, or the
// cast throws std::bad_cast.
void FootballSeason::ClearResult(GameScore& gameScore) const {
    auto& game = dynamic_cast<FootballGameScore&>(gameScore);
    game.finalHomeTeamScore = game.finalVisitorTeamScore = 0;
    game.summary.clear();
    // Both sides get a fresh, default-made result here and so remain set, whereas the summary,
    // strategies and yards are just emptied.
    game.homeHitResults.emplace();
    game.visitorHitResults.emplace();
    game.HomeStrategiesResults.clear();
    game.VisitorStrategiesResults.clear();
    game.HomeMapPlayerIdAndYards.clear();
    game.VisitorMapPlayerIdAndYards.clear();
}

// The cached days are left out: each has its own file, and a second copy here could only disagree with it.
void FootballSeason::Fields(serial::Visitor& field) {
    Season::Fields(field);
    field("listTeams", listTeams);
    field("listTeamsStats", listTeamsStats);
    field("freeAgentsTeam", freeAgentsTeam);
    field("listPlayoffsSecondRoundTeamIds", listPlayoffsSecondRoundTeamIds);
    field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    field("listTeamIdsPlayedToday", listTeamIdsPlayedToday);
}

}  // namespace torvek
