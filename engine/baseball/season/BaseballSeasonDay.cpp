// The end of a day: its games, what happens around them, and the step to the next day.
#include <array>

#include "engine/baseball/IBaseballNarrative.h"
#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/market/BaseballTrader.h"
#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueDay.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/FranchiseYear.h"
#include "platform/Log.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

constexpr int YEAR_PROJECTIONS_DAY = 1;  // of spring training
constexpr int SPECIAL_PLAYER_CONTRACT_YEARS = 2;
constexpr int TRADE_OFFERS_INTERVAL = 5;
constexpr int LAST_TRADE_OFFERS_DAY = 41;  // one round more, a day after the last of the interval
constexpr int TRADE_BLOCK_INTERVAL = 10;
constexpr int MAX_OFFERS_TO_COACH = 3;

// The league's batting average against its mean: a level for each band away from it, on either side.
struct BalanceBand {
    // HIGH_BANDS match a mean above this value, LOW_BANDS a mean below it.
    double above;
    int level;
};
// The outermost band comes first, because BalancePitching takes the first match. With 0.253 in
// front, a mean of 0.270 would get level 1 and not 3.
constexpr std::array HIGH_BANDS = {BalanceBand{0.268, 3}, BalanceBand{0.258, 2}, BalanceBand{0.253, 1}};
constexpr std::array LOW_BANDS = {BalanceBand{0.238, -2}, BalanceBand{0.243, -1}};

// True on days 5, 10 and so on up to 40, and on 41. Day 0 is kept out by the lower bound, as it
// would pass the remainder test.
bool IsTradeOffersDay(int day) {
    return day == LAST_TRADE_OFFERS_DAY ||
           (day >= 1 && day < LAST_TRADE_OFFERS_DAY && day % TRADE_OFFERS_INTERVAL == 0);
}

// Gives a deep copy, because the caller goes on to change the player's id, gender and contract,
// and the stored original must keep its own. The caller checks the result for null.
template <class Table>
std::shared_ptr<SportsPlayer> DrawSpecialPlayer(const Table& table) {
    const auto special = ListExtensions::GetValueOrDefault(table, SportsTeam::SPECIAL_TEAM_NAME);
    return serial::DeepCopy(ListExtensions::Sample(special));
}

// The coin is tossed between the two lists, not between the players, so pitchers and batters are
// equally likely to be chosen from however many of each the team has.
PlayerList PitchersOrBatters(const SportsTeam& team) {
    const auto& club = dynamic_cast<const BaseballTeam&>(team);
    return RandomExtension::GetRandomBool() ? ToPlayerList(club.listPitchers) : ToPlayerList(club.listBatters);
}

// Runs after the day has moved on, so currentDay is the day about to begin. The playoffs are
// tested first, then spring training, and what is left is treated as the regular season.
void StartNextPhaseIfDue(BaseballSeason& season, const BaseballTeam& playerTeam, IPersonaEngine& personaEngine,
                         IPostmanEngine& postmanEngine) {
    if (season.isInPlayoffs()) {
        // The last step and the closing of the playoffs are separate: a pass that finds the step
        // Finished closes them, and that pass schedules no further day.
        if (season.CurrentPlayoffsStep == BaseballSeason::PlayoffsStep::Finished && !season.arePlayoffsFinished) {
            season.FinishPlayoffs();
        } else {
            BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season);
        }
    } else if (season.isPreseason) {
        if (season.currentDay < BaseballGameConsts::PRESEASON_LENGTH) return;
        Logger::Log("End of Spring training!");
        season.endSpringTraining(personaEngine, postmanEngine, false);
    } else if (season.currentDay >= season.daysInSeason()) {
        season.startPlayoffs();
        const auto affiliate = DataContainer::Instance().getMinorTeam<BaseballMinorTeam>();
        if (affiliate) postmanEngine.sendMinorTeamReportMessage(playerTeam, *affiliate);
    }
}

}  // namespace

void BaseballSeason::finishCurrentGameDay(const IStringProvider& context, const std::string& playerTeamId,
                                          IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                          IPostmanEngine& postmanEngine, INeverendingEngine& neverendingEngine,
                                          IAnalyticsSender& analyticsSender) {
    // Both are checked before a game is played, so a missing profile or team throws with the day
    // untouched.
    PlayerProfile& player = Require(DataContainer::Instance().GetPlayer(), "coach profile");
    BaseballTeam& playerTeam = Require(getTeamById(playerTeamId), "coach's team");

    // Left outside the guards on purpose: an exception here must reach the caller before
    // MoveToDay, or the day would advance with games unplayed.
    generateGamesForCurrentDay(personaEngine, postmanEngine, neverendingEngine, analyticsSender, player, playerTeam);

    // Once the games are played, nothing around them may hold the day up.
    Logger::Guarded([&] {
        // These steps share one guard, so when one throws, those after it are skipped for the day,
        // BalancePitching included.
        ManageContractOffers(playerTeamId, postmanEngine, &analyticsSender);
        SendNewsMessages(personaEngine, kelvarEngine, postmanEngine, neverendingEngine, playerTeam);
        ManageInjuries(postmanEngine, playerTeamId);
        if (!isPreseason) {
            LeagueNews::manageDraftClass(playerTeam, postmanEngine);
            FranchiseYear::ManageColleges(currentDay, playerTeam, postmanEngine);
            // May be null when the coach's team has no rival in the league, and is passed on as a
            // null pointer.
            const auto rival = getTeamById(playerTeam.rivalTeamId);
            const bool isRewarded = neverendingEngine.onSeasonDayPassed(player, playerTeam, rival.get(), currentDay,
                                                                        isInPlayoffs(), postmanEngine);
            if (isRewarded) giveSpecialPlayer(playerTeam, analyticsSender);
        } else if (currentDay == YEAR_PROJECTIONS_DAY) {
            dynamic_cast<IBaseballPostmanEngine&>(postmanEngine).SendYearProjectionsMessage(*this, playerTeamId);
        }
        // On days closed to trading the waiting offers are expired, so the coach's list is dealt
        // with on both branches.
        if (areTradesOpen() && !isOffseason && !isPreseason) {
            generateTradeOffers(playerTeamId, postmanEngine, analyticsSender);
        } else {
            LeagueNews::ExpireTradeOffers();
        }
        BalancePitching();
    });
    Logger::Log("Gamescores are safe");

    // What stands above works on the day just played, what follows on the day that begins. Moving
    // a step across this line changes the day it sees.
    MoveToDay(currentDay + 1);
    // Asked before the next phase is started, so the move that opens the playoffs is not counted
    // as one of their days.
    if (isInPlayoffs()) ++playoffsDay;
    // From here each step has a guard of its own, so a failure in one does not keep the others
    // from running.
    Logger::Guarded([&] { StartNextPhaseIfDue(*this, playerTeam, personaEngine, postmanEngine); });
    Logger::Guarded([&] { manageAwardsForPlayers(context, personaEngine, kelvarEngine, postmanEngine, playerTeamId); });
    if (IsInternationalScoutingOpen()) Logger::Guarded([] { ScoutingEngine::GetInstance().GenerateScoutingDay(); });
}

void BaseballSeason::generateGamesForCurrentDay(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                                INeverendingEngine& neverendingEngine,
                                                IAnalyticsSender& analyticsSender, PlayerProfile& player,
                                                BaseballTeam& playerTeam) {
    const auto today = currentGameDay();
    if (!today) return;

    for (const auto& game : today->listGameScores) {
        // Three signs that a game is done, and one is enough to leave it alone. This is what lets
        // an interrupted day be resumed without playing a game twice.
        const bool isUnplayed = game->summary.empty() && !game->HasBeenPlayed() && !HasPlayedToday(game->homeTeamId);
        if (isUnplayed) generateScoreForGameScore(*game, personaEngine, analyticsSender);
        // Asked of each game of the day, not just of those generated above, so one that was
        // already played can bring a rival as well.
        if (LeagueDay::MakesARival(*game, playerTeam, currentDay, LeagueDay::ShrinkingRivalryMargin(currentDay))) {
            BaseballTeam& winner = Require(getTeamById(game->getWinnerTeamId()), "winning team");
            neverendingEngine.createNewRival(player, playerTeam, winner, postmanEngine);
        }
    }
}

void BaseballSeason::ManageInjuries(IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    const auto weakened = As<BaseballTeam>(LeagueDay::DrawInjury(*this, BaseballGameConsts::PROBABILITY_OF_INJURY,
                                                                 PitchersOrBatters, playerTeamId, postmanEngine));
    // Null means that there is no team to rearrange. Otherwise both line-ups are redone, since the
    // injured player may be a pitcher or a batter.
    if (!weakened) return;
    weakened->rotatePitchersLineup(false);
    weakened->rotateBattersLineup();
}

void BaseballSeason::giveSpecialPlayer(BaseballTeam& playerTeam, IAnalyticsSender& analyticsSender) const {
    BaseballDataContainer& store = BaseballDataContainer::Instance();
    const bool isBatter = RandomExtension::GetRandomBool();
    const auto player =
        isBatter ? DrawSpecialPlayer(store.getExistingBatters()) : DrawSpecialPlayer(store.getExistingPitchers());

    // The copy carries the id of the stored player. Without a new one, two gifts of the same
    // player would share an id, and look-ups by id could not tell them apart.
    Require(player, "special player").GenerateNewId();
    player->Gender = LeagueGender();
    player->currentContract = std::make_shared<SportsContract>(SPECIAL_PLAYER_CONTRACT_YEARS, 0, false, false);
    playerTeam.addNewPlayer(player, !isBatter);
    analyticsSender.SendEvent(AnalyticsConstants::EVENT_NEVER_SPECIAL_PLAYER);
}

// Offers between computer teams are carried out at once; those to the coach wait for him in his list.
void BaseballSeason::generateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                                         IAnalyticsSender& analyticsSender) try {
    if (!IsTradeOffersDay(currentDay)) return;
    Logger::Log("Sending players to the block");
    // Days 10, 20, 30 and 40. The block is filled before the offers are drawn up, because they are
    // made from it.
    if (currentDay % TRADE_BLOCK_INTERVAL == 0)
        BaseballTrader::addBadPlayersToTeamBlock(*this, ListTeams, playerTeamId);

    Logger::Log("Creating new trade offers");
    std::vector<TradeOffer> offersToCoach;
    for (const TradeOffer& offer :
         BaseballTrader::generateTradeOffersBetweenTeams(ListTeams, tradeBlock, playerTeamId)) {
        if (offer.secondTeamId == playerTeamId) {
            offersToCoach.push_back(offer);
        } else {
            BaseballTrader::acceptTrade(offer, Require(getTeamById(offer.proposingTeamId), "proposing team"),
                                        Require(getTeamById(offer.secondTeamId), "second team"));
        }
    }
    // Up to three offers are all kept. Four or more are shuffled and then cut to a drawn number,
    // so chance decides both how many remain and which.
    if (std::ssize(offersToCoach) > MAX_OFFERS_TO_COACH) {
        ListExtensions::Shuffle(offersToCoach);
        offersToCoach.resize(static_cast<std::size_t>(RandomExtension::NextInt(1, MAX_OFFERS_TO_COACH)));
    }
    // Comes after the cut, so offers dropped here are not replaced and the coach may end up with
    // none.
    std::erase_if(offersToCoach, [this](const TradeOffer& offer) {
        return ListExtensions::Contains(listMadeTradeOffers, offer.GetOfferHash());
    });

    if (!offersToCoach.empty()) {
        Logger::Log("We have trade offers for the player!");
        LeagueNews::AnnounceTradeOffers(postmanEngine, Require(getTeamById(playerTeamId), "coach's team"),
                                        static_cast<int>(offersToCoach.size()));
    }
    // Called with an empty list too, so a round without offers for the coach is also recorded.
    DataContainer::Instance().saveTradeOffers(offersToCoach);
} catch (const std::exception& error) {
    analyticsSender.OnCrash(error);
}

// Takes the plain mean of the team averages, so each team weighs the same. An empty league returns
// early, which avoids dividing by zero and leaves the former level as it was.
void BaseballSeason::BalancePitching() {
    if (ListTeams.empty()) return;
    double sum = 0;
    for (const auto& team : ListTeams) sum += BaseballStatsEngine::getTeamCareerBattingAverageAverage(*team);
    const double mean = sum / static_cast<double>(ListTeams.size());

    // The level for a mean from 0.243 to 0.253, both included, which matches no band. Setting it
    // first also clears the level of the day before.
    shouldBalancePitching = 0;
    // A mean of 0.260 fails 0.268, passes 0.258 and gives level 2. On the low side, 0.240 is not
    // below 0.238 but is below 0.243, which gives -1.
    for (const BalanceBand& band : HIGH_BANDS) {
        if (mean > band.above) {
            shouldBalancePitching = band.level;
            return;
        }
    }
    for (const BalanceBand& band : LOW_BANDS) {
        if (mean < band.above) {
            shouldBalancePitching = band.level;
            return;
        }
    }
}

}  // namespace torvek
