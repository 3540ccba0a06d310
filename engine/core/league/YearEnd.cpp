/*
 * Hands out titles and bonuses, scores a season, resets records, and releases, signs or dismisses
 * players. The functions keep no state of their own and change the season, teams and players they
 * are given. Order matters between them: wins must be scored before CloseRecord resets them, and
 * SignRemainingBigFreeAgents has to run before DismissFreeAgents empties the pool. ReleaseExpired
 * stores the last club's id, by which DismissFreeAgents later finds that club.
 */
#include "engine/core/league/YearEnd.h"

#include <algorithm>

#include "engine/core/model/Season.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek::YearEnd {
namespace {

using ListExtensions::Contains;

constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
constexpr double MONEY_BONUS_FOR_CUP = 1;
constexpr int SCORE_FOR_PLAYOFFS = 50;
constexpr int SCORE_FOR_FINALE = 75;
constexpr int SCORE_FOR_CUP = 100;
constexpr int BIG_FREE_AGENT_PRICE = 18;
constexpr int BIG_FREE_AGENT_MIN_BUDGET = 8;

// Gives at most one award per call: the Ulvik award first, the Ostrand award on a later call, and
// nothing once the team has both.
void AwardRepeatedTitle(SportsTeam& champion, bool isCoachTeam, IPostmanEngine& postmanEngine) {
    if (!champion.hasAward(SportsTeam::AWARD_ULVIK_AWARD)) {
        champion.addAwardTitle(SportsTeam::AWARD_ULVIK_AWARD);
        if (isCoachTeam) postmanEngine.sendUlvikAwardMessage(champion);
    } else if (!champion.hasAward(SportsTeam::AWARD_OSTRAND_AWARD)) {
        champion.addAwardTitle(SportsTeam::AWARD_OSTRAND_AWARD);
        if (isCoachTeam) postmanEngine.sendOstrandAwardMessage(champion);
    }
}

}  // namespace

void AddTeamTitles(const Season& season, SportsTeam& coachTeam, IPostmanEngine& postmanEngine, CupBonus cupBonus) {
    const StandingsCalculator<> standings(season.Teams(), season.TeamsStats());
    for (const auto& team : standings.listTeams) {
        if (standings.RankInConference(team->id) == 1) team->addAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    }
    if (Contains(season.listPlayoffsTeamIds, coachTeam.id) && !season.isHardMode) {
        coachTeam.addMoneyBonus(MONEY_BONUS_FOR_PLAYOFFS);
    }

    const auto champion = season.getTeamById(season.playoffsChampionTeamId);
    if (!champion) return;
    const bool isCoachTeam = champion->id == coachTeam.id;
    // Both flags are read before titles are added below, otherwise a first cup would count as a
    // repeat and a new Ostrand award as an old one.
    const bool isRepeat = champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    const bool hadOstrand = champion->hasAward(SportsTeam::AWARD_OSTRAND_AWARD);
    if (isRepeat) AwardRepeatedTitle(*champion, isCoachTeam, postmanEngine);
    // Traced for a team starting with no awards: the first cup is paid only under ForEveryCup, the
    // second also under FromTheSecondCup, and the third under all three, since it brings the
    // Ostrand award. A fourth is not paid under WithTheOstrandAward, because hadOstrand is then
    // true.
    const bool isPaid = cupBonus == CupBonus::WithTheOstrandAward
                            ? !hadOstrand && champion->hasAward(SportsTeam::AWARD_OSTRAND_AWARD)
                            : isRepeat || cupBonus == CupBonus::ForEveryCup;
    if (isCoachTeam && isPaid && !season.isHardMode) coachTeam.addMoneyBonus(MONEY_BONUS_FOR_CUP);
    champion->addAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
}

int SeasonScore(const Season& season, const std::string& teamId, int pointsPerWin) {
    // The bonuses add up: with 50 wins at 2 points each, a champion listed in both the playoffs
    // and the finale scores 100 + 50 + 75 + 100 = 325.
    int score = Require(season.getTeamStatsById(teamId), "standings record").wins * pointsPerWin;
    if (Contains(season.listPlayoffsTeamIds, teamId)) score += SCORE_FOR_PLAYOFFS;
    if (Contains(season.listPlayoffsFinaleTeamIds, teamId)) score += SCORE_FOR_FINALE;
    if (teamId == season.playoffsChampionTeamId) score += SCORE_FOR_CUP;
    return score;
}

void CloseRecord(const Season& season, SportsTeam& team, bool isPreseason) {
    SportsTeamStats& stats = Require(season.getTeamStatsById(team.id), "standings record");
    // Integer division: half of 81 days is 40, so 41 wins are enough, while 82 days take 42. The
    // wins must be read before reinitStats.
    if (!isPreseason && stats.wins > season.daysInSeason() / 2) team.StopRebuilding();
    stats.reinitStats();
}

void HonourRetirees(Season& season, SportsTeam& team, const PlayerList& retirees, bool isCoachTeam,
                    IPostmanEngine& postmanEngine) {
    for (const auto& player : retirees) {
        if (season.IsPlayerWorthyOfTheHall(*player)) {
            season.AddPlayerToHallOfFame(team, player, postmanEngine, isCoachTeam);
        }
    }
}

PlayerList ReleaseExpired(ITeam& team, const std::string& lastTeamId, const PlayerList& players) {
    PlayerList leaving;
    for (const auto& player : players) {
        player->addOneYearToContract();
        if (player->currentContract) continue;

        player->GoesToFreeAgency();
        player->lastTeamId = lastTeamId;
        leaving.push_back(player);
    }
    // Removal waits until the loop is over, since the list passed in may be the team's own roster.
    team.removeGivenPlayers(leaving);
    return leaving;
}

void DismissFreeAgents(Season& season, SportsTeam& pool, const std::string& coachTeamId,
                       IPostmanEngine& postmanEngine) {
    const PlayerList unsignedPlayers = pool.Roster();
    pool.removeGivenPlayers(unsignedPlayers);
    for (const auto& player : unsignedPlayers) {
        const auto lastTeam = season.getTeamById(player->lastTeamId);
        // A player whose last club is not found leaves without being considered for the hall of
        // fame.
        if (lastTeam) HonourRetirees(season, *lastTeam, {player}, lastTeam->id == coachTeamId, postmanEngine);
    }
}

void SignRemainingBigFreeAgents(const Season& season, SportsTeam& pool, const std::string& coachTeamId) {
    const auto canBuy = [&](const auto& team) {
        return team->id != coachTeamId && team->moneyForFreeAgents() >= BIG_FREE_AGENT_MIN_BUDGET;
    };
    const auto isBig = [](const auto& player) { return player->GetPlayerPrice() >= BIG_FREE_AGENT_PRICE; };
    const TeamList buyers = ListExtensions::OrderByDescending(ListExtensions::Where(season.Teams(), canBuy),
                                                              &SportsTeam::moneyForFreeAgents);
    const PlayerList stars = ListExtensions::Where(pool.Roster(), isBig);

    // Pairs the richest buyer with the first star in pool order, and so on until either list runs
    // out: 3 buyers and 5 stars make 3 signings.
    for (std::size_t i = 0; i < std::min(buyers.size(), stars.size()); ++i) {
        SportsTeam& buyer = *buyers[i];
        const auto& star = stars[i];
        // A buyer short of the price pays all it has: with 12 to spend, it gets a star priced at
        // 20 for 12.
        const double money = std::min<double>(buyer.moneyForFreeAgents(), star->GetPlayerPrice());
        star->acceptContract(std::make_shared<SportsContract>(1, money, false, false, buyer.id));
        buyer.addNewPlayer(star, true);
        pool.removeGivenPlayers({star});
        Logger::Log(
            StringExtensions::format("{0} had no team, so he signed for {1} for {2}", star->name, buyer.city, money));
    }
}

}  // namespace torvek::YearEnd
