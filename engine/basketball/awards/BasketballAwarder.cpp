/*
 * Holds the league's votes over the season's present players and teams. A vote drops those below
 * its minimum, if it has one, ranks the rest by a score, marks the winners and then hands any news
 * to the persona, article or mail engines. Titles are written straight onto the shared player
 * objects, so a vote cannot be tried out without effect. The weekly vote also clears the scores it
 * judged by, which opens the next week.
 */
#include "engine/basketball/awards/BasketballAwarder.h"

#include <bitset>
#include <cstddef>
#include <limits>
#include <utility>

#include "engine/basketball/IBasketballNarrative.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/Log.h"

namespace torvek::BasketballAwarder {
namespace {

using ListExtensions::OrderByDescending, ListExtensions::Take, ListExtensions::Where;

constexpr int MIN_GAMES_FOR_ALL_STAR = 33;
constexpr int MIN_GAMES_FOR_STATISTICAL_TITLE = 51;
constexpr int MIN_WINS_FOR_COACH_OF_THE_YEAR = 13;
constexpr int ALL_STARS_PER_CONFERENCE = 10;
constexpr int ALL_STAR_POST_PRIORITY = 10;
constexpr int MVP_FINALISTS = 4;

// Null without a candidate. A score of 0 or less can win.
template <class Score>
std::shared_ptr<BasketballPlayer> Elect(const BasketballPlayerList& candidates, Score score, int title) {
    // Ranking, rather than MaxByOrDefault, is what lets a score of 0 or less win: MaxByOrDefault
    // finds nobody unless a figure is above 0.
    auto winner = ListExtensions::FirstOrDefault(OrderByDescending(candidates, score));
    if (winner) winner->addTitle(title);
    return winner;
}

BasketballPlayerList WithGames(const BasketballPlayerList& players, int minGames) {
    return Where(players, [minGames](const auto& player) { return player->seasonGames >= minGames; });
}

// A player without a game this season ranks below those who have played, even with a negative
// efficiency, but he stays in the list.
double FormScore(const std::shared_ptr<BasketballPlayer>& player) {
    return player->seasonGames > 0 ? player->GetMvpEfficiency(false) : std::numeric_limits<double>::lowest();
}

double SeasonScore(const std::shared_ptr<BasketballPlayer>& player) {
    return player->GetMvpEfficiency(true);
}

// Blocks and steals count in full and rebounds for a third. With 2 blocks, 1.5 steals, 9 rebounds
// and a rating of 90 the score is 2 + 1.5 + 3 + 3 = 9.5. Dividing by 30.0 keeps the fraction of
// the rating.
double DefenseScore(const std::shared_ptr<BasketballPlayer>& player) {
    return player->GetSeasonBlocksPerGame() + player->GetSeasonStealsPerGame() + player->DefenseRating / 30.0 +
           player->GetSeasonReboundsPerGame() / 3;
}

const BasketballTeam& TeamOf(const BasketballSeason& season, const BasketballPlayer& player) {
    return Require(season.GetPlayerTeamById(player.id), "player's team");
}

const IStringProvider& Strings() {
    return DataContainer::Instance().GetStringProvider();
}

// Called only when the award falls to the coach's own team; the votes that leave coachTeamId
// unused complete no challenge.
void CompleteChallenges(ChallengeType type) {
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true);
}

// Pools the rosters of one conference, drops those with fewer than 33 games and marks the ten best
// by form. With fewer than ten regulars all of them are chosen, and with none the list is empty.
std::vector<TeamAndPlayer> ElectAllStars(const BasketballSeason& season, int conference) {
    BasketballPlayerList players;
    for (const auto& team : season.ListTeams) {
        if (team->conference == conference)
            players.insert(players.end(), team->ListPlayers.begin(), team->ListPlayers.end());
    }

    const auto ranking = OrderByDescending(WithGames(players, MIN_GAMES_FOR_ALL_STAR), FormScore);
    std::vector<TeamAndPlayer> allStars;
    for (const auto& player : Take(ranking, ALL_STARS_PER_CONFERENCE)) {
        player->becomesAllStar();
        allStars.emplace_back(TeamOf(season, *player), *player);
    }
    return allStars;
}

// By wins in the whole league, on purpose: both all-star coaches may come from one conference.
const std::string& CoachAtRank(const BasketballSeason& season, std::size_t rank) {
    const TeamStatsList records = OrderByDescending(season.ListTeamsStats, &SportsTeamStats::wins);
    // The name belongs to the season's team, not to the local ranking, so the reference stays good
    // after the return. at() throws when the standings hold no such rank.
    return Require(season.getTeamById(records.at(rank)->teamId), "all-star coach's team").coachName;
}

}  // namespace

void VoteForPlayersOfWeek(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                          IPostmanEngine& postmanEngine) {
    const BasketballPlayerList players = season.GetAllListPlayers();
    if (const auto winner = ListExtensions::MaxByOrDefault(players, &BasketballPlayer::LastGameScore)) {
        winner->addTitle(BasketballPlayer::TITLE_PLAYER_WEEK);
        Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
        const BasketballTeam& team = TeamOf(season, *winner);
        personaEngine.AddPlayerOfTheWeekMessage(Strings(), *winner, team, postmanEngine);
        if (team.id == coachTeamId) CompleteChallenges(ChallengeType::PLAYER_WEEK_TITLE);
    }
    // The reset comes last, and for everyone even without a winner: the log still needs the
    // winner's score, and a score left behind would stand again in the next vote.
    for (const auto& player : players) player->ResetLastGamescore();
}

void VoteForPlayerOfMonth(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& /*coachTeamId*/,
                          IPostmanEngine& postmanEngine) {
    const auto winner = Elect(season.GetAllListPlayers(), FormScore, BasketballPlayer::TITLE_PLAYER_MONTH);
    if (winner) personaEngine.AddPlayerOfTheMonthMessage(Strings(), *winner, TeamOf(season, *winner), postmanEngine);
}

void VoteForAllStarPlayers(BasketballSeason& season, IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                           IPostmanEngine& postmanEngine, const std::string& /*coachTeamId*/) {
    const auto west = ElectAllStars(season, SportsTeam::CONFERENCE_WEST);
    const auto east = ElectAllStars(season, SportsTeam::CONFERENCE_EAST);
    if (west.empty() && east.empty()) return;

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    const std::string articleId = kelvarEngine.createArticleAboutAllStarGame(
        reporter, west, east, CoachAtRank(season, 0), CoachAtRank(season, 1));
    // The post borrows the article's title, so it is skipped when the article cannot be found,
    // while the contest message goes out either way with the id.
    if (const auto article = kelvarEngine.GetArticleById(articleId))
        personaEngine.addGenericMessage(reporter, TextTemplate::Verbatim(article->Title), true, ALL_STAR_POST_PRIORITY,
                                        {});
    postmanEngine.sendLegendsContestMessage(articleId);
}

void VoteForPositionPlayersOfTheYear(BasketballSeason& season, const std::vector<std::string>& listPositionsAcronyms,
                                     const std::vector<std::string>& listPositions, IPersonaEngine& personaEngine,
                                     IPostmanEngine& postmanEngine, IKelvarEngine& kelvarEngine) {
    std::bitset<BasketballPlayer::POSITION_COUNT> held;
    std::vector<TeamAndPlayer> winners;
    // One walk from the most efficient player down settles the positions: the first seen at each
    // takes the title. With efficiencies 25 and 22 at position 0 and 20 at position 3, the first
    // and third win. No minimum of games applies, and the winners stand in order of efficiency,
    // not of position.
    for (const auto& player : OrderByDescending(season.GetAllListPlayers(), &BasketballPlayer::GetSeasonEfficiency)) {
        // test() throws for a Position at or beyond POSITION_COUNT, so the count must grow with
        // the positions.
        if (held.test(player->Position)) continue;
        held.set(player->Position);
        player->addTitle(BasketballPlayer::TITLE_POSITION_YEAR);
        winners.emplace_back(TeamOf(season, *player), *player);
    }
    if (winners.empty()) return;

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    postmanEngine.sendPositionPlayersOfYearMessage(
        kelvarEngine.createArticleAboutPositionPlayersOfYear(reporter, winners, listPositionsAcronyms, listPositions));
}

void VoteForMvpPlayers(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                       IPostmanEngine& postmanEngine) {
    const auto finalists = Take(OrderByDescending(season.GetAllListPlayers(), SeasonScore), MVP_FINALISTS);
    if (finalists.empty()) return;

    const auto& mvp = finalists.front();
    // The leader gets the MVP title alone; the others, up to three, become candidates. He is told
    // apart by pointer, not by score, so a tie still gives one MVP.
    for (const auto& player : finalists)
        player->addTitle(player == mvp ? BasketballPlayer::TITLE_MVP : BasketballPlayer::TITLE_MVP_CANDIDATE);

    const BasketballTeam& team = TeamOf(season, *mvp);
    personaEngine.AddMvpMessage(Strings(), *mvp, team, postmanEngine);
    if (team.id == coachTeamId) CompleteChallenges(ChallengeType::MVP_TITLE);
}

void VoteForRookieOfYear(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& /*coachTeamId*/,
                         IPostmanEngine& postmanEngine) {
    const auto rookies = Where(season.GetAllListPlayers(), &BasketballPlayer::IsRookie);
    const auto winner = Elect(rookies, SeasonScore, BasketballPlayer::TITLE_ROOKIE_YEAR);
    if (winner) personaEngine.AddRotyMessage(Strings(), *winner, TeamOf(season, *winner), postmanEngine);
}

void VoteForDpoy(BasketballSeason& season, IBasketballPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) {
    const auto regulars = WithGames(season.GetAllListPlayers(), MIN_GAMES_FOR_STATISTICAL_TITLE);
    const auto winner = Elect(regulars, DefenseScore, BasketballPlayer::TITLE_DEFENDER_YEAR);
    if (winner) personaEngine.AddDpoyMessage(Strings(), *winner, TeamOf(season, *winner), postmanEngine);
}

// Three separate elections over the same regulars, so one player can take all three titles.
void VoteForTripleCrowns(BasketballSeason& season) {
    const auto regulars = WithGames(season.GetAllListPlayers(), MIN_GAMES_FOR_STATISTICAL_TITLE);
    Elect(regulars, &BasketballPlayer::GetSeasonPtsPerGame, BasketballPlayer::TITLE_SCORING_TITLE);
    Elect(regulars, &BasketballPlayer::GetSeasonReboundsPerGame, BasketballPlayer::TITLE_REBOUNDS_TITLE);
    Elect(regulars, &BasketballPlayer::GetSeasonAssistsPerGame, BasketballPlayer::TITLE_AST_TITLE);
}

void VoteForCoachOfTheYear(const BasketballSeason& season, SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    // A team short of 13 wins scores 0, and MaxByOrDefault takes nobody at 0: 13 wins can earn the
    // award, and a league whose best team has 12 gives none.
    const auto winner = ListExtensions::MaxByOrDefault(season.ListTeams, [&season](const auto& team) {
        const int wins = Require(season.getTeamStatsById(team->id), "standings record").wins;
        return wins >= MIN_WINS_FOR_COACH_OF_THE_YEAR ? wins : 0;
    });
    if (!winner) return;

    // Only the coach's own team gets the title and the challenge; for any other winner the message
    // is all that happens.
    if (winner->id == coachTeam.id) {
        coachTeam.addAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenges(ChallengeType::COTY_TITLE);
    }
    postmanEngine.sendCoachOfTheYearAwardMessage(*winner);
}

}  // namespace torvek::BasketballAwarder
