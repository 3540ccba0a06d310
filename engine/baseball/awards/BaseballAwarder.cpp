#include "engine/baseball/awards/BaseballAwarder.h"

#include <optional>

#include "engine/baseball/IBaseballNarrative.h"
#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/Log.h"

namespace torvek::BaseballAwarder {
namespace {

using namespace BaseballStatsEngine;
using ListExtensions::OrderByDescending, ListExtensions::Where;
using Batter = BaseballBatter;
using Pitcher = BaseballPitcher;

constexpr int MAX_ALL_STAR_LUCK = 5;
constexpr int MIN_GAMES_FOR_DEFENDER = 61;
constexpr int CATCHER_POINTS_PER_LEVEL = 2;
constexpr int DEFENSE_PER_RUN_CREATED = 10;
constexpr int WINS_OF_A_GREAT_SEASON = 71;

IBaseballPersonaEngine& Feed(IPersonaEngine& personaEngine) {
    return dynamic_cast<IBaseballPersonaEngine&>(personaEngine);
}

IBaseballKelvarEngine& Newspaper(IKelvarEngine& kelvarEngine) {
    return dynamic_cast<IBaseballKelvarEngine&>(kelvarEngine);
}

BaseballTeam& TeamOf(const BaseballSeason& season, const SportsPlayer& player) {
    return Require(season.GetPlayerTeamById(player.id), "player's team");
}

void Honor(const std::shared_ptr<SportsPlayer>& winner, int title) {
    if (winner) winner->addTitle(title);
}

void HonorCandidates(const PlayerList& candidates, const std::shared_ptr<SportsPlayer>& mvp, int title) {
    for (const auto& candidate : candidates) {
        if (candidate != mvp) candidate->addTitle(title);
    }
}

void CompleteChallenges(ChallengeType type) {
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true);
}

void CompleteIfCoached(const BaseballSeason& season, const PlayerList& winners, const std::string& coachTeamId,
                       ChallengeType type) {
    const auto isCoached = [&](const auto& winner) { return winner && TeamOf(season, *winner).id == coachTeamId; };
    if (std::ranges::any_of(winners, isCoached)) CompleteChallenges(type);
}

const std::string& CoachAtRank(const BaseballSeason& season, std::size_t rank) {
    const TeamStatsList records = OrderByDescending(season.ListTeamsStats, &SportsTeamStats::wins);
    return Require(season.getTeamById(records.at(rank)->teamId), "all-star coach's team").coachName;
}

struct AllStars {
    IBaseballKelvarEngine::AllStarSquad squad;
    int strength = 0;  // the mean WAR
};

AllStars ElectAllStars(const BaseballSeason& season, bool forYoungPlayers) {
    const BaseballBatterList batters = getAllStarBatters(season, forYoungPlayers);
    const BaseballPitcherList pitchers = getAllStarPitchers(season, forYoungPlayers);

    double totalWar = 0;
    const auto enroll = [&totalWar](const auto& players, double leagueRuns) {
        for (const auto& player : players) {
            player->becomesAllStar();
            totalWar += player->GetSeasonWar(leagueRuns);
        }
    };
    enroll(batters, getAverageRunsPerOut(season));
    enroll(pitchers, getAverageRuns9Average(season));

    return {{WithTeams(season, ToPlayerList(batters)), WithTeams(season, ToPlayerList(pitchers)),
             CoachAtRank(season, forYoungPlayers ? 0 : 1)},
            ToInt(Ratio(totalWar, static_cast<double>(batters.size() + pitchers.size())))};
}

int DefenseScore(const std::shared_ptr<Batter>& batter) {
    const bool isCatcher = batter->preferedPosition == Batter::CATCHER_POSITION;
    const int experience = isCatcher ? CATCHER_POINTS_PER_LEVEL * batter->playerLevel : 0;
    return batter->DefenseRating + experience - batter->SeasonErrors;
}

double AllRoundScore(const std::shared_ptr<Batter>& batter) {
    return batter->SeasonRunsCreated() + batter->DefenseRating / DEFENSE_PER_RUN_CREATED;
}

// A great season beats any other. Short of one, a winning team counts by how far it has outdone its runs.
double CoachingScore(const BaseballTeam& team, const SportsTeamStats& record) {
    if (record.wins >= WINS_OF_A_GREAT_SEASON) return record.wins;
    if (record.wins <= BaseballGameConsts::SEASON_LENGTH / 2) return 0;
    return record.percentage() - BaseballGameHelper::getPythagoreanProjection(team);
}

}  // namespace

void voteForPlayersOfWeek(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                          IPostmanEngine& postmanEngine, const std::string& coachTeamId) {
    const auto batter = GetBestBatterPlayerWeek(season);
    const auto pitcher = GetBestPitcherPlayerWeek(season);
    if (batter) Logger::Log("Batter of the week GS: " + std::to_string(batter->lastGameScore));
    if (pitcher) Logger::Log("Pitcher of the week GS: " + std::to_string(pitcher->lastGameScore));
    Honor(pitcher, Pitcher::PITCHER_TITLE_PLAYER_WEEK);
    Honor(batter, Batter::BATTER_TITLE_PLAYER_WEEK);

    for (const auto& each : season.allListPitchers()) each->SetLastGameScore(0);
    for (const auto& each : season.allListBatters()) each->SetLastGameScore(0);

    if (batter && pitcher) {
        Feed(personaEngine)
            .AddPlayersOfTheWeekMessage(context, WithTeam(season, *batter), WithTeam(season, *pitcher), postmanEngine);
    }
    CompleteIfCoached(season, {batter, pitcher}, coachTeamId, ChallengeType::PLAYER_WEEK_TITLE);
}

void voteForPlayersOfMonth(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                           IPostmanEngine& postmanEngine) {
    const auto pitcher = GetPitcherOfMonth(season);
    const auto batter = GetBatterOfMonth(season);
    Honor(pitcher, Pitcher::PITCHER_TITLE_PLAYER_MONTH);
    Honor(batter, Batter::BATTER_TITLE_PLAYER_MONTH);
    if (!batter || !pitcher) return;

    Feed(personaEngine)
        .AddPlayersOfTheMonthMessage(context, WithTeam(season, *batter), WithTeam(season, *pitcher), postmanEngine);
}

void voteForAllStarPlayers(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                           IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine) {
    const AllStars young = ElectAllStars(season, true);
    const AllStars veterans = ElectAllStars(season, false);
    if (young.squad.batters.empty() || veterans.squad.batters.empty()) return;

    const int youngScore = RandomExtension::NextInt(MAX_ALL_STAR_LUCK) + young.strength;
    int veteransScore = RandomExtension::NextInt(MAX_ALL_STAR_LUCK) + veterans.strength;
    if (veteransScore == youngScore) ++veteransScore;

    const std::string winner = context.getString(youngScore > veteransScore ? "legends_contest_skarvellings_team"
                                                                            : "legends_contest_legends_team");
    const std::string score = StringExtensions::format(context.getString("dash_formatter"), youngScore, veteransScore);
    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    postmanEngine.sendLegendsContestMessage(Newspaper(kelvarEngine)
                                                .CreateArticleAboutAllStarGame(reporter, young.squad, veterans.squad,
                                                                               score, winner,
                                                                               season.LegendsContestCity));
}

void VoteForDefenderOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                              IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                              IPostmanEngine& postmanEngine) {
    const BaseballBatterList batters = season.allListBatters();
    std::vector<TeamAndPlayer> winners;
    for (const std::string& position : positionsAcronyms) {
        if (position == Batter::DH_POSITION) continue;
        const auto stands = [&position](const auto& batter) {
            return batter->seasonGames >= MIN_GAMES_FOR_DEFENDER && batter->preferedPosition == position;
        };
        const auto winner = ListExtensions::MaxByOrDefault(Where(batters, stands), DefenseScore);
        if (!winner) continue;
        winner->addTitle(Batter::BATTER_TITLE_DEFENDER_YEAR);
        winners.push_back(WithTeam(season, *winner));
    }
    if (winners.empty()) return;

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    dynamic_cast<IBaseballPostmanEngine&>(postmanEngine)
        .SendDefendersOfYearMessage(Newspaper(kelvarEngine).CreateArticleAboutDefendersOfYear(reporter, winners));
}

void voteForPositionPlayersOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                     const std::vector<std::string>& positions, IPersonaEngine& personaEngine,
                                     IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine) {
    std::vector<std::string> held;
    std::vector<TeamAndPlayer> winners;
    for (const auto& batter : OrderByDescending(season.allListBatters(), AllRoundScore)) {
        if (held.size() == positions.size()) break;
        if (ListExtensions::Contains(held, batter->preferedPosition)) continue;
        held.push_back(batter->preferedPosition);
        batter->addTitle(Batter::BATTER_TITLE_POSITION_YEAR);
        winners.push_back(WithTeam(season, *batter));
    }
    if (winners.empty()) return;

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    postmanEngine.sendPositionPlayersOfYearMessage(
        kelvarEngine.createArticleAboutPositionPlayersOfYear(reporter, winners, positionsAcronyms, positions));
}

void voteForMvpPlayers(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                       IPostmanEngine& postmanEngine, const std::string& coachTeamId) {
    const double runsPerNine = getAverageRuns9Average(season);
    const auto pitcher = getMvpPitcher(season, runsPerNine);
    const auto closer = getCloserYear(season, runsPerNine);
    const auto batter = getBatterMvp(season, getAverageRunsPerOut(season));

    HonorCandidates(ToPlayerList(getPitcherMvpCandidates(season, runsPerNine)), pitcher,
                    Pitcher::PITCHER_TITLE_MVP_CANDIDATE);
    HonorCandidates(ToPlayerList(getBatterMvpCandidates(season)), batter, Batter::BATTER_TITLE_MVP_CANDIDATE);
    Honor(pitcher, Pitcher::PITCHER_TITLE_MVP);
    Honor(closer, Pitcher::PITCHER_TITLE_CLOSER_YEAR);
    Honor(batter, Batter::BATTER_TITLE_MVP);
    if (pitcher) ++TeamOf(season, *pitcher).MvpPitchersCount;
    if (closer) ++TeamOf(season, *closer).CloserYearCount;
    if (batter) ++TeamOf(season, *batter).MvpBattersCount;

    if (batter && pitcher) {
        const auto ofCloser = closer ? std::optional(WithTeam(season, *closer)) : std::nullopt;
        Feed(personaEngine)
            .AddMvpMessage(context, WithTeam(season, *batter), WithTeam(season, *pitcher),
                           ofCloser ? &*ofCloser : nullptr, postmanEngine);
    }

    const auto bySaves =
        OrderByDescending(Where(season.allListPitchers(), &Pitcher::IsInBullpen), &Pitcher::seasonSaves);
    Honor(ListExtensions::FirstOrDefault(bySaves), Pitcher::PITCHER_TITLE_SAVES_TITLE);
    CompleteIfCoached(season, {pitcher, batter}, coachTeamId, ChallengeType::MVP_TITLE);
}

void voteForRookieOfYear(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                         IPostmanEngine& postmanEngine) {
    const auto batter = GetBatterRookieOfTheYear(season);
    const auto pitcher = GetPitcherRookieOfTheYear(season);
    Honor(batter, Batter::BATTER_TITLE_ROOKIE_YEAR);
    Honor(pitcher, Pitcher::PITCHER_TITLE_ROOKIE_YEAR);
    if (!batter || !pitcher) return;

    Feed(personaEngine)
        .AddRookieOfTheYearMessage(context, WithTeam(season, *batter), WithTeam(season, *pitcher), postmanEngine);
    ++TeamOf(season, *batter).RookieYearCount;
    ++TeamOf(season, *pitcher).RookieYearCount;
}

void voteForTripleCrowns(BaseballSeason& season) {
    for (const Crown& crown : getTripleCrownBatters(season)) crown.player->addTitle(crown.title);
    for (const Crown& crown : getTripleCrownPitchers(season)) crown.player->addTitle(crown.title);
}

void voteForCoachOfTheYear(BaseballSeason& season, const std::string& coachTeamId, IPostmanEngine& postmanEngine) {
    const auto winner = ListExtensions::MaxByOrDefault(season.ListTeams, [&season](const auto& team) {
        return CoachingScore(*team, Require(season.getTeamStatsById(team->id), "standings record"));
    });
    if (!winner) return;

    if (winner->id == coachTeamId) {
        winner->addAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenges(ChallengeType::COTY_TITLE);
    }
    postmanEngine.sendCoachOfTheYearAwardMessage(*winner);
}

}  // namespace torvek::BaseballAwarder
