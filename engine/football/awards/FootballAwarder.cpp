/*
 * Picks the winners of the football awards, from the player of the week to the coach of the year,
 * and announces them. The player awards rank by game score, weekly or over the season, add the
 * titles to the shared player objects and then hand the winners to the persona, article or mail
 * engines. The coach award rates teams instead. Where nobody qualifies, a vote returns before it
 * changes or sends anything. Some awards also complete a challenge when the winner belongs to the
 * coach's own team.
 */
#include "engine/football/awards/FootballAwarder.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/football/match/FootballGameHelper.h"
#include "engine/football/season/FootballSeason.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/Log.h"

namespace torvek::FootballAwarder {
namespace {

using ListExtensions::OrderByDescending, ListExtensions::Take, ListExtensions::Where;
using P = FootballPlayer;

constexpr int ALL_STARS_COUNT = 20;
constexpr int ALL_STAR_POST_PRIORITY = 10;
constexpr int MVP_FINALISTS = 4;
constexpr int WINS_OF_A_GREAT_SEASON = 13;
// The smallest number of wins above half a season: a length of 16 would give 9, and 17 would also
// give 9.
constexpr int WINS_OF_A_WINNING_SEASON = FootballGameConsts::SEASON_LENGTH / 2 + 1;

int WeekPoints(const std::shared_ptr<P>& player) {
    return player->lastGameScore;
}

int SeasonPoints(const std::shared_ptr<P>& player) {
    return player->seasonGameScore;
}

bool HasSeasonPoints(const std::shared_ptr<P>& player) {
    return player->seasonGameScore > 0;
}

// Those with season points, the best first.
FootballPlayerList SeasonRanking(const FootballSeason& season) {
    // Players without points are dropped before sorting, so an empty ranking means that nobody has
    // scored, and the votes built on it can simply test for that.
    return OrderByDescending(Where(season.getAllListPlayers(), HasSeasonPoints), SeasonPoints);
}

const FootballTeam& TeamOf(const FootballSeason& season, const SportsPlayer& player) {
    return Require(season.GetPlayerTeamById(player.id), "player's team");
}

// Keeps the order of the players, so a ranked list stays ranked.
std::vector<TeamAndPlayer> WithTeams(const FootballSeason& season, const FootballPlayerList& players) {
    std::vector<TeamAndPlayer> pairs;
    pairs.reserve(players.size());
    for (const auto& player : players) pairs.emplace_back(TeamOf(season, *player), *player);
    return pairs;
}

const IStringProvider& Strings() {
    return DataContainer::Instance().GetStringProvider();
}

void CompleteChallenges(ChallengeType type) {
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true);
}

// By wins in the whole league.
const std::string& CoachAtRank(const FootballSeason& season, std::size_t rank) {
    // Sorts the standings anew on each call. Rank 0 is the team with the most wins, and `at`
    // throws if the league has no team at that rank.
    const TeamStatsList records = OrderByDescending(season.GetListTeamsStats(), &SportsTeamStats::wins);
    return Require(season.getTeamById(records.at(rank)->teamId), "all-star coach's team").coachName;
}

// Three cases: a great season scores its number of wins, so 14 beats 13. A season without a
// winning record scores 0 and cannot take the award. In between, the score is how far the actual
// winning percentage lies above the projection, which rewards a team that did better than expected
// and is negative for one that did worse.
double CoachingScore(const FootballTeam& team, const SportsTeamStats& record) {
    if (record.wins >= WINS_OF_A_GREAT_SEASON) return record.wins;
    if (record.wins < WINS_OF_A_WINNING_SEASON) return 0;
    return record.percentage() - FootballGameHelper::GetPythagoreanProjection(team);
}

}  // namespace

void voteForPlayersOfWeek(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                          IPostmanEngine& postmanEngine) {
    const auto hasPoints = [](const auto& player) { return player->lastGameScore > 0; };
    const FootballPlayerList candidates = OrderByDescending(Where(season.getAllListPlayers(), hasPoints), WeekPoints);
    if (candidates.empty()) return;

    const auto& winner = candidates.front();
    winner->addTitle(P::TITLE_PLAYER_WEEK);
    Logger::Log("Player of the week GS: " + std::to_string(winner->lastGameScore));
    // Only after the ranking and the log line have read the scores. The reset covers every
    // candidate, not just the winner; players without points were never candidates and are left
    // alone.
    for (const auto& candidate : candidates) candidate->ResetLastGamescore();

    const FootballTeam& team = TeamOf(season, *winner);
    personaEngine.AddPlayerOfTheWeekMessage(Strings(), *winner, team, postmanEngine);
    if (team.id == coachTeamId) CompleteChallenges(ChallengeType::PLAYER_WEEK_TITLE);
}

void voteForPlayerOfMonth(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& /*coachTeamId*/,
                          IPostmanEngine& postmanEngine) {
    // A null pointer when the ranking is empty.
    const auto winner = ListExtensions::FirstOrDefault(SeasonRanking(season));
    if (!winner) return;
    winner->addTitle(P::TITLE_PLAYER_MONTH);
    personaEngine.AddPlayerOfTheMonthMessage(Strings(), *winner, TeamOf(season, *winner), postmanEngine);
}

void voteForAllStarPlayers(FootballSeason& season, IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                           IPostmanEngine& postmanEngine, const std::string& /*coachTeamId*/) {
    const FootballPlayerList allStars = Take(SeasonRanking(season), ALL_STARS_COUNT);
    if (allStars.empty()) return;
    for (const auto& player : allStars) player->becomesAllStar();

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    // The two coaches are those of the teams with the most and second most wins, whichever teams
    // the chosen players belong to.
    const std::string articleId = kelvarEngine.createArticleAboutAllStarGame(
        reporter, WithTeams(season, allStars), {}, CoachAtRank(season, 0), CoachAtRank(season, 1));
    // The post needs the article's title, so it is skipped if the article cannot be found; the
    // contest message below needs only the id and goes out either way.
    if (const auto article = kelvarEngine.GetArticleById(articleId)) {
        personaEngine.addGenericMessage(reporter, TextTemplate::Verbatim(article->Title), true, ALL_STAR_POST_PRIORITY,
                                        {});
    }
    postmanEngine.sendLegendsContestMessage(articleId);
}

void VoteForPositionsOfTheYear(FootballSeason& season, const std::vector<std::string>& listPositionsAcronyms,
                               const std::vector<std::string>& listPositions, IPersonaEngine& personaEngine,
                               IPostmanEngine& postmanEngine, IKelvarEngine& kelvarEngine) {
    std::vector<int> held;
    FootballPlayerList winners;
    // Going down from the best score, the first player met at a position is its winner. With 300
    // and 280 points at one position and 150 at another, the 300 and the 150 win. Players without
    // points are not filtered out here, so a position where nobody scored can still have a winner.
    for (const auto& player : OrderByDescending(season.getAllListPlayers(), SeasonPoints)) {
        // Stops once there are as many winners as named positions, which spares the rest of the
        // league.
        if (held.size() == listPositions.size()) break;
        if (ListExtensions::Contains(held, player->playerPosition)) continue;
        held.push_back(player->playerPosition);
        winners.push_back(player);
    }
    if (winners.empty()) return;
    for (const auto& winner : winners) winner->addTitle(P::TITLE_PLAYER_POSITION_YEAR);

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    postmanEngine.sendPositionPlayersOfYearMessage(kelvarEngine.createArticleAboutPositionPlayersOfYear(
        reporter, WithTeams(season, winners), listPositionsAcronyms, listPositions));
}

void voteForMvpPlayers(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                       IPostmanEngine& postmanEngine) {
    const FootballPlayerList finalists = Take(SeasonRanking(season), MVP_FINALISTS);
    if (finalists.empty()) return;

    const auto& mvp = finalists.front();
    // Compares pointers, so exactly one finalist gets the MVP title and the others become
    // candidates. With a single finalist there are no candidates.
    for (const auto& player : finalists)
        player->addTitle(player == mvp ? P::TITLE_PLAYER_MVP : P::TITLE_PLAYER_MVP_CANDIDATE);

    const FootballTeam& team = TeamOf(season, *mvp);
    personaEngine.AddMvpMessage(Strings(), *mvp, team, postmanEngine);
    if (team.id == coachTeamId) CompleteChallenges(ChallengeType::MVP_TITLE);
}

void voteForRookieOfYear(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& /*coachTeamId*/,
                         IPostmanEngine& postmanEngine) {
    // Filtering the finished ranking keeps its order, so the first rookie left is the best one.
    // Rookies without points are already gone.
    const auto winner = ListExtensions::FirstOrDefault(Where(SeasonRanking(season), &P::IsRookie));
    if (!winner) return;
    winner->addTitle(P::TITLE_PLAYER_ROTY);
    personaEngine.AddRotyMessage(Strings(), *winner, TeamOf(season, *winner), postmanEngine);
}

void voteForCoachOfTheYear(const FootballSeason& season, SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    std::shared_ptr<FootballTeam> winner;
    double bestScore = 0;
    for (const auto& team : season.GetListTeams()) {
        const double score = CoachingScore(*team, Require(season.getTeamStatsById(team->id), "standings record"));
        // Strictly greater, starting from 0: a team at 0 or below never wins, and between equal
        // scores the team listed first stays ahead.
        if (score > bestScore) {
            bestScore = score;
            winner = team;
        }
    }
    if (!winner) return;

    if (winner->id == coachTeam.id) {
        // The title goes to the team object the caller passed in, matched by id, because the
        // season is const here. Another coach who wins gets the message below but no title from
        // this function.
        coachTeam.addAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenges(ChallengeType::COTY_TITLE);
    }
    postmanEngine.sendCoachOfTheYearAwardMessage(*winner);
}

}  // namespace torvek::FootballAwarder
