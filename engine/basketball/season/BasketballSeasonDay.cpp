// The end of a day: its games, what happens around them, and the step to the next day.
#include "engine/basketball/IBasketballNarrative.h"
#include "engine/basketball/market/BasketballTrader.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "franchise/colleges/UniversityEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr int YEAR_PROJECTIONS_DAY = 1;  // of the preseason
constexpr int UNIVERSITY_CHAMPIONSHIP_END = 68;
constexpr int UNIVERSITY_FRIENDSHIP_DAY = 72;

constexpr int FIRST_RIVALRY_DAY = 4;
constexpr int RIVALRY_MARGIN = 5;
constexpr int DAYS_PER_RIVALRY_POINT = 10;  // the margin shrinks as the season goes on

constexpr int PROBABILITY_OF_INJURY = 20;
constexpr int INJURY_FREE_DAYS = 8;  // at either end of the regular season

constexpr int TRADE_OFFERS_INTERVAL = 7;
constexpr int MAX_OFFERS_TO_COACH = 3;

bool IsUnplayed(const BasketballGameScore& game) {
    return game.summary.empty() && !game.hasBeenPlayed();
}

bool MakesARival(const BasketballGameScore& game, const SportsTeam& playerTeam, int day) {
    return playerTeam.rivalTeamId.empty() && day >= FIRST_RIVALRY_DAY && game.hasBeenPlayed() &&
           game.getLoserTeamId() == playerTeam.id &&
           game.GetWinnerScore() - game.GetLoserScore() >= RIVALRY_MARGIN - day / DAYS_PER_RIVALRY_POINT;
}

void ManageColleges(int day, SportsTeam& playerTeam, IPostmanEngine& postmanEngine) {
    if (day == UNIVERSITY_CHAMPIONSHIP_END) {
        const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
        UniversityEngine::GetInstance().generateUniversitiesRanking(playerTeam, lastNames, postmanEngine);
    } else if (day == UNIVERSITY_FRIENDSHIP_DAY) {
        postmanEngine.SendUniversitiesNudgeMessage();
    }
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
        if (!isPreseason) {
            ManageTrades(playerTeamId, postmanEngine);
            LeagueNews::manageDraftClass(playerTeam, postmanEngine);
            ManageColleges(currentDay, playerTeam, postmanEngine);
            neverendingEngine.onSeasonDayPassed(player, playerTeam, getTeamById(playerTeam.rivalTeamId).get(),
                                                currentDay, isInPlayoffs(), postmanEngine);
        } else if (currentDay == YEAR_PROJECTIONS_DAY) {
            dynamic_cast<IBasketballPostmanEngine&>(postmanEngine).SendYearProjectionsMessage(*this, playerTeamId);
        }
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    Logger::Log("Gamescores are safe");

    AdvanceCalendar(playerTeam, personaEngine, postmanEngine);
    manageAwardsForPlayers(context, kelvarEngine, postmanEngine, playerTeamId);
}

void BasketballSeason::AdvanceCalendar(BasketballTeam& playerTeam, IPersonaEngine& personaEngine,
                                       IPostmanEngine& postmanEngine) {
    MoveToDay(currentDay + 1);

    if (isInPlayoffs()) {
        ++playoffsDay;
        if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished) {
            FinishPlayoffs();
        } else {
            BasketballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
        }
    } else if (isPreseason) {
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
        if (IsUnplayed(*game) && !HasPlayedToday(game->homeTeamId)) GenerateScoreForGameScore(*game, analyticsSender);
        if (MakesARival(*game, playerTeam, currentDay)) {
            BasketballTeam& winner = Require(getTeamById(game->getWinnerTeamId()), "winning team");
            neverendingEngine.createNewRival(player, playerTeam, winner, postmanEngine);
        }
    }
}

void BasketballSeason::ManageInjuries(IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    if (!AreInjuriesEnabled || isOffseason || isPreseason || isInPlayoffs()) return;
    if (currentDay < INJURY_FREE_DAYS || daysInSeason() - currentDay < INJURY_FREE_DAYS) return;
    if (RandomExtension::RollD100() >= PROBABILITY_OF_INJURY) return;

    const auto team = ListExtensions::Sample(ListTeams);
    const auto player = team ? ListExtensions::Sample(team->ListPlayers) : nullptr;
    if (!player || player->IsLegendary()) return;

    player->GetAnInjury();
    if (team->id == playerTeamId) {
        postmanEngine.SendInjuryReport(*team, *player);
    } else {
        team->OrganizePositions();
    }
    Logger::Log(StringExtensions::format("{0} got an injury for {1} days", player->name, player->InjuryDays));
}

void BasketballSeason::ManageTrades(const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    if (areTradesOpen() && !isOffseason) {
        GenerateTradeOffers(playerTeamId, postmanEngine);
    } else {
        LeagueNews::ExpireTradeOffers();
    }
}

void BasketballSeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine) try {
    if (currentDay <= 0 || currentDay % TRADE_OFFERS_INTERVAL != 0 || isOffseason || isPreseason) return;
    Logger::Log("Creating new trade offers");

    std::vector<TradeOffer> offersToCoach;
    for (const TradeOffer& offer : BasketballTrader::generateTradeOffersBetweenTeams(ListTeams, playerTeamId)) {
        if (offer.secondTeamId == playerTeamId) {
            offersToCoach.push_back(offer);
        } else {
            BasketballTrader::AcceptTrade(offer, Require(getTeamById(offer.proposingTeamId), "proposing team"),
                                          Require(getTeamById(offer.secondTeamId), "second team"));
        }
    }
    if (std::ssize(offersToCoach) > MAX_OFFERS_TO_COACH) {
        offersToCoach.resize(RandomExtension::NextInt(1, MAX_OFFERS_TO_COACH));
    }

    if (IsAcceptingTradeNotifications) {
        LeagueNews::AnnounceTradeOffers(postmanEngine, Require(getTeamById(playerTeamId), "coach's team"),
                                        static_cast<int>(offersToCoach.size()));
    }
    DataContainer::Instance().saveTradeOffers(offersToCoach);
} catch (const std::exception& error) {
    Logger::LogException(error);
}

}  // namespace torvek
