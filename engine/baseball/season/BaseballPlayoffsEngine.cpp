/*
 * Takes the season through its playoffs, one game day at a time. StartPlayoffs picks and shuffles
 * the teams, then CheckIfPlayoffsDayIsNeeded either adds a day with a game for each undecided
 * series or closes the round and moves on to the next. The season holds all the state: the current
 * step and one list of team ids a round, in which neighbours play each other.
 */
#include "engine/baseball/season/BaseballPlayoffsEngine.h"

#include <array>
#include <stdexcept>

#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/league/PlayoffSeries.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::BaseballPlayoffsEngine {
namespace {

using Step = BaseballSeason::PlayoffsStep;

constexpr std::array CONFERENCES = {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_CENTRAL,
                                    SportsTeam::CONFERENCE_EAST};
constexpr std::size_t TEAMS_PER_CONFERENCE = 2;
constexpr std::size_t WILDCARD_TEAMS = 4;

// Names the season's list of teams for a round through a pointer to member, along with the wins
// that decide a series.
struct Round {
    std::vector<std::string> BaseballSeason::*teamIds;
    int winsRequired;
};

// The order must follow PlayoffsStep from Wildcard on, because RoundIndex turns the step into a
// position here.
constexpr std::array<Round, 4> ROUNDS = {{
    {&BaseballSeason::listPlayoffsWildcardTeamIds, 1},
    {&BaseballSeason::listPlayoffsTeamIds, 3},
    {&BaseballSeason::listPlayoffsSecondRoundTeamIds, 4},
    {&BaseballSeason::listPlayoffsFinaleTeamIds, 4},
}};

std::size_t RoundIndex(const BaseballSeason& season) {
    // The subtraction is unsigned: a step below Wildcard wraps to a huge index, so the loop in
    // CheckIfPlayoffsDayIsNeeded does not run and ROUNDS.at throws.
    return static_cast<std::size_t>(season.CurrentPlayoffsStep) - static_cast<std::size_t>(Step::Wildcard);
}

// The list is taken by value, so the shuffle does not disturb the caller's order. Shuffling the
// ids is what draws the pairs.
std::vector<std::string> ShuffledIds(BaseballTeamList teams) {
    ListExtensions::Shuffle(teams);
    std::vector<std::string> ids;
    for (const auto& team : teams) ids.push_back(team->id);
    return ids;
}

// The first team hosts every game of a series.
std::shared_ptr<BaseballGameDay> WithGame(std::shared_ptr<BaseballGameDay> gameDay, const std::string& firstTeamId,
                                          const std::string& secondTeamId) {
    // The day is made with its first game, and the round's other series then share it.
    if (!gameDay) gameDay = std::make_shared<BaseballGameDay>();
    gameDay->addGameScore(std::make_shared<BaseballGameScore>(firstTeamId, secondTeamId));
    return gameDay;
}

// Null when every series of the round is decided.
std::shared_ptr<BaseballGameDay> NextDayOfRound(const BaseballSeason& season) {
    const auto& [list, winsRequired] = ROUNDS.at(RoundIndex(season));
    const std::vector<std::string>& ids = season.*list;

    std::shared_ptr<BaseballGameDay> gameDay;
    // Ids 0 and 1 meet, then 2 and 3, and so on. An odd number of teams makes at() throw.
    for (std::size_t first = 0; first < ids.size(); first += 2) {
        gameDay = CreatePlayoffsSeriesGameIfNeeded(season, ids[first], ids.at(first + 1), winsRequired, gameDay);
    }
    return gameDay;
}

}  // namespace

void StartPlayoffs(BaseballSeason& season) {
    const StandingsCalculator<BaseballTeam> standings(season.ListTeams, season.ListTeamsStats);
    BaseballTeamList qualified;
    for (const int conference : CONFERENCES) {
        for (const auto& team : GetBestTeamsInConference(standings.listTeams, conference)) qualified.push_back(team);
    }

    const auto isOutside = [&](const auto& team) { return !ListExtensions::Contains(qualified, team); };
    const auto wins = [&](const auto& team) { return standings.getStatsByPosition(team->id)->wins; };
    // The wildcard places go by wins alone, whatever the conference of the teams left over.
    const BaseballTeamList others =
        ListExtensions::OrderByDescending(ListExtensions::Where(season.ListTeams, isOutside), wins);
    // Six teams qualify directly and four more are needed for the wildcard round. The test comes
    // before the season's lists are touched.
    if (qualified.size() < CONFERENCES.size() * TEAMS_PER_CONFERENCE || others.size() < WILDCARD_TEAMS) {
        throw std::runtime_error("There are too few teams for the playoffs");
    }

    season.listPlayoffsTeamIds = ShuffledIds(qualified);
    season.listPlayoffsWildcardTeamIds = ShuffledIds(ListExtensions::Take(others, WILDCARD_TEAMS));
    CheckIfPlayoffsDayIsNeeded(season);
}

// The teams must come sorted with the best first, since the first two members of the conference
// are taken.
BaseballTeamList GetBestTeamsInConference(const BaseballTeamList& listSortedTeams, int conference) {
    const auto isMember = [conference](const auto& team) { return team->conference == conference; };
    return ListExtensions::Take(ListExtensions::Where(listSortedTeams, isMember), TEAMS_PER_CONFERENCE);
}

void CheckIfPlayoffsDayIsNeeded(BaseballSeason& season) {
    // Each call adds one day at most. When a round yields no game, the next list is filled while
    // the step still names the closed round, and only then does the step advance and the new round
    // get its first day.
    for (; RoundIndex(season) < ROUNDS.size(); season.StartNextPlayoffsStep()) {
        if (const auto gameDay = NextDayOfRound(season)) return season.AddGameDay(gameDay);

        if (season.CurrentPlayoffsStep == Step::Finale) {
            season.FinishPlayoffs();
        } else {
            AddTeamForNextPlayoffsRound(season);
        }
    }
}

std::shared_ptr<BaseballGameDay> CreatePlayoffsSeriesGameIfNeeded(const BaseballSeason& season,
                                                                  const std::string& firstTeamId,
                                                                  const std::string& secondTeamId, int winsRequired,
                                                                  std::shared_ptr<BaseballGameDay> gameDay) {
    const bool isOver = PlayoffSeries::IsOver(season, firstTeamId, secondTeamId, winsRequired);
    // A decided series hands back the day as it came, which is null if no earlier series needed a
    // game.
    return isOver ? gameDay : WithGame(gameDay, firstTeamId, secondTeamId);
}

// The wildcard round's winners join the six teams that wait for them.
void AddTeamForNextPlayoffsRound(BaseballSeason& season) {
    const std::size_t round = RoundIndex(season);
    std::vector<std::string>& next = season.*ROUNDS.at(round + 1).teamIds;
    // The list after the wildcard round already holds six teams and must keep them: two winners
    // make it eight. Later lists are emptied first, so that only the winners just found are in
    // them.
    if (season.CurrentPlayoffsStep != Step::Wildcard) next.clear();
    for (const std::string& id : PlayoffSeries::CloseRound(season, season.*ROUNDS.at(round).teamIds))
        next.push_back(id);
    // The pairs are drawn afresh for each round.
    ListExtensions::Shuffle(next);
}

// Adds one game between the first two finalists without asking whether their series is over. With
// fewer than two finalists, at() throws.
void GeneratePlayoffsFinale(BaseballSeason& season) {
    const std::vector<std::string>& finalists = season.listPlayoffsFinaleTeamIds;
    season.AddGameDay(WithGame(nullptr, finalists.at(0), finalists.at(1)));
}

}  // namespace torvek::BaseballPlayoffsEngine
