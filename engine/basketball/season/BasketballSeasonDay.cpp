// The end of a day: its games, what happens around them, and the step to the next day.
#include "engine/basketball/IBasketballNarrative.h"
#include "engine/basketball/market/BasketballTrader.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueDay.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/FranchiseYear.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Closes a game day in a fixed order: the games still open are simulated, then contracts, news,
// injuries and trades are handled for that same day, then the calendar steps on and the awards are
// voted on. currentDay is shared by nearly all of these steps, so a step moved across
// AdvanceCalendar would see another day. AdvanceCalendar also changes the phase, from preseason to
// regular season to playoffs. An error in the middle steps is logged and the day still ends, while
// one from the simulated games reaches the caller.
constexpr int YEAR_PROJECTIONS_DAY = 1;  // of the preseason
constexpr int PROBABILITY_OF_INJURY = 20;
constexpr int TRADE_OFFERS_INTERVAL = 7;
constexpr int MAX_OFFERS_TO_COACH = 3;

// A summary or the played mark is enough by itself to keep a game from being simulated over its
// result.
bool IsUnplayed(const BasketballGameScore& game) {
    return game.summary.empty() && !game.hasBeenPlayed();
}

}  // namespace

void BasketballSeason::FinishCurrentGameDay(const IStringProvider& context, const std::string& playerTeamId,
                                            IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                            IPostmanEngine& postmanEngine, IAnalyticsSender& analyticsSender,
                                            INeverendingEngine& neverendingEngine) {
    Logger::Log("finishCurrentGameDay " + std::to_string(currentDay));
    BasketballTeam& playerTeam = Require(getTeamById(playerTeamId), "coach's team");
    PlayerProfile& player = Require(DataContainer::Instance().GetPlayer(), "coach profile");

    GenerateGamesForCurrentDay(player, playerTeam, analyticsSender, postmanEngine, neverendingEngine);

    // Once the games are played, nothing around them may hold the day up.
    try {
        ManageContractOffers(playerTeamId, postmanEngine);
        SendNewsMessages(personaEngine, kelvarEngine, postmanEngine, playerTeam);
        ManageInjuries(postmanEngine, playerTeamId);
        // Excludes the preseason alone, so this branch runs in the playoffs as well. There
        // ManageTrades decides for itself whether trading is open.
        if (!isPreseason) {
            ManageTrades(playerTeamId, postmanEngine);
            LeagueNews::manageDraftClass(playerTeam, postmanEngine);
            FranchiseYear::ManageColleges(currentDay, playerTeam, postmanEngine);
            // The rival is passed as a plain pointer, which is null when no team has that id.
            neverendingEngine.onSeasonDayPassed(player, playerTeam, getTeamById(playerTeam.rivalTeamId).get(),
                                                currentDay, isInPlayoffs(), postmanEngine);
        } else if (currentDay == YEAR_PROJECTIONS_DAY) {
            // A cast to a reference throws std::bad_cast if the engine is not basketball's. The
            // handler below catches that.
            dynamic_cast<IBasketballPostmanEngine&>(postmanEngine).SendYearProjectionsMessage(*this, playerTeamId);
        }
    } catch (const std::exception& error) {
        // The steps after the failed one are dropped for this day: if the news throws, there are
        // no injuries and no trades, but the calendar still moves.
        Logger::LogException(error);
    }
    Logger::Log("Gamescores are safe");

    // Has to come between the day's business and the awards. When day 19 ends, the mails above
    // have seen 19 and the awards below see 20.
    AdvanceCalendar(playerTeam, personaEngine, postmanEngine);
    manageAwardsForPlayers(context, kelvarEngine, postmanEngine, playerTeamId);
}

void BasketballSeason::AdvanceCalendar(BasketballTeam& playerTeam, IPersonaEngine& personaEngine,
                                       IPostmanEngine& postmanEngine) {
    // Moves first, so the comparisons below are made with the new day.
    MoveToDay(currentDay + 1);

    // Asked before the length of the season, as the day number keeps rising in the playoffs and
    // the last branch would open them again.
    if (isInPlayoffs()) {
        ++playoffsDay;
        // Once arePlayoffsFinished is set, the champion is not crowned a second time and the check
        // below runs instead.
        if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished) {
            FinishPlayoffs();
        } else {
            BasketballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
        }
    } else if (isPreseason) {
        // EndSpringTraining puts the calendar back to day 0, so the awards that follow find day 0
        // and return.
        if (currentDay >= PRESEASON_LENGTH) EndSpringTraining(playerTeam.id, personaEngine, postmanEngine);
    } else if (currentDay >= daysInSeason()) {
        StartPlayoffs();
        const auto minorTeam = DataContainer::Instance().getMinorTeam<BasketballMinorTeam>();
        if (minorTeam) postmanEngine.sendMinorTeamReportMessage(playerTeam, *minorTeam);
    }
}

void BasketballSeason::GenerateGamesForCurrentDay(PlayerProfile& player, BasketballTeam& playerTeam,
                                                  IAnalyticsSender& analyticsSender, IPostmanEngine& postmanEngine,
                                                  INeverendingEngine& neverendingEngine) {
    const auto today = GetCurrentGameDay();
    if (!today) return;

    for (const auto& game : today->listGameScores) {
        // UpdateTeamsFromGame marks both teams of a game. A home team that already carries the
        // mark is not sent into another game today, even if this score is still empty.
        if (IsUnplayed(*game) && !HasPlayedToday(game->homeTeamId)) GenerateScoreForGameScore(*game, analyticsSender);
        // Also asked for games that were not simulated here, such as one the coach has played
        // himself.
        if (LeagueDay::MakesARival(*game, playerTeam, currentDay, LeagueDay::ShrinkingRivalryMargin(currentDay))) {
            BasketballTeam& winner = Require(getTeamById(game->getWinnerTeamId()), "winning team");
            neverendingEngine.createNewRival(player, playerTeam, winner, postmanEngine);
        }
    }
}

void BasketballSeason::ManageInjuries(IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    const auto weakened =
        LeagueDay::DrawInjury(*this, PROBABILITY_OF_INJURY, &SportsTeam::Roster, playerTeamId, postmanEngine);
    // An injury changes who can play, so the team that DrawInjury returns gets its positions set
    // anew. An empty result means there is nothing to rearrange.
    if (weakened) As<BasketballTeam>(weakened)->OrganizePositions();
}

void BasketballSeason::ManageTrades(const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    if (areTradesOpen() && !isOffseason) {
        GenerateTradeOffers(playerTeamId, postmanEngine);
    } else {
        // Offers left from the time when trades were open must not outlive it.
        LeagueNews::ExpireTradeOffers();
    }
}

// The handler covers the whole body. If a trade throws, those the computer teams have already made
// stay, and the coach's offers of this round are not saved.
void BasketballSeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine) try {
    // New offers come on days 7, 14, 21 and so on. Day 0 needs its own test because 0 is divisible
    // by 7.
    if (currentDay <= 0 || currentDay % TRADE_OFFERS_INTERVAL != 0 || isOffseason || isPreseason) return;
    Logger::Log("Creating new trade offers");

    std::vector<TradeOffer> offersToCoach;
    for (const TradeOffer& offer : BasketballTrader::generateTradeOffersBetweenTeams(ListTeams, playerTeamId)) {
        // Offers to the coach wait for his answer, while those between other teams are carried out
        // on the spot.
        if (offer.secondTeamId == playerTeamId) {
            offersToCoach.push_back(offer);
        } else {
            BasketballTrader::AcceptTrade(offer, Require(getTeamById(offer.proposingTeamId), "proposing team"),
                                          Require(getTeamById(offer.secondTeamId), "second team"));
        }
    }
    // Three offers or fewer stay as they are. From four on, a random number of them is kept, taken
    // from the front of the list.
    if (std::ssize(offersToCoach) > MAX_OFFERS_TO_COACH) {
        offersToCoach.resize(RandomExtension::NextInt(1, MAX_OFFERS_TO_COACH));
    }

    if (IsAcceptingTradeNotifications) {
        LeagueNews::AnnounceTradeOffers(postmanEngine, Require(getTeamById(playerTeamId), "coach's team"),
                                        static_cast<int>(offersToCoach.size()));
    }
    // Saved even when the list is empty or notifications are off, as the switch above only
    // silences the mail.
    DataContainer::Instance().saveTradeOffers(offersToCoach);
} catch (const std::exception& error) {
    Logger::LogException(error);
}

}  // namespace torvek
