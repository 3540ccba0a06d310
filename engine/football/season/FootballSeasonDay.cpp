// The end of a day: its games, what happens around them, and the step to the next day.
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueDay.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/football/market/FootballTrader.h"
#include "engine/football/match/FootballGameDay.h"
#include "engine/football/playoffs/FootballPlayoffsEngine.h"
#include "engine/football/season/FootballSeason.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr int RIVALRY_MARGIN = 10;
// Days 7, 14, 21 and so on bring new offers. Day 0 is shut out by the check in
// generateTradeOffers.
constexpr int TRADE_OFFERS_INTERVAL = 7;
constexpr int MAX_OFFERS_TO_COACH = 3;

// Both dates are matched exactly, so this has to be called for each regular season day. A day that
// is jumped over is not made up for later.
void ManageColleges(int day, FootballTeam& playerTeam, IPostmanEngine& postmanEngine) {
    if (day == FootballGameConsts::UNIVERSITY_CHAMPIONSHIP_END) {
        const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
        UniversityEngine::GetInstance().generateUniversitiesRanking(playerTeam, lastNames, postmanEngine);
    } else if (day == FootballGameConsts::UNIVERSITY_FRIENDSHIP_DAY) {
        postmanEngine.SendUniversitiesNudgeMessage();
    }
}

// Expects currentDay to have moved on already. The order of the branches matters: during the
// playoffs currentDay stays at or past daysInSeason(), so without the first branch startPlayoffs
// would run again every day.
void StartNextPhaseIfDue(FootballSeason& season, FootballTeam& playerTeam, IPersonaEngine& personaEngine,
                         IPostmanEngine& postmanEngine) {
    if (season.isInPlayoffs()) {
        ++season.playoffsDay;
        // Once arePlayoffsFinished is set, the champion is not crowned a second time, and later
        // days fall through to the check below.
        if (season.CurrentPlayoffsStep == FootballSeason::PlayoffsStep::Finished && !season.arePlayoffsFinished) {
            season.FinishPlayoffs();
        } else {
            FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season);
        }
    } else if (season.isPreseason) {
        // Days count from 0, so a preseason of 10 days plays days 0 to 9 and ends on the step to
        // day 10. EndSpringTraining then sets the day back to 0.
        if (season.currentDay >= FootballGameConsts::PRESEASON_LENGTH) {
            season.EndSpringTraining(playerTeam.id, personaEngine, postmanEngine);
        }
    } else if (season.currentDay >= season.daysInSeason()) {
        season.startPlayoffs();
        if (const auto farmTeam = DataContainer::Instance().FindMinorTeam()) {
            postmanEngine.sendMinorTeamReportMessage(playerTeam, *farmTeam);
        }
    }
}

}  // namespace

// Works in a fixed order: the games, the guarded events around them, the step to the next day, the
// change of phase, and last the awards. The events therefore still see the day that was played,
// while the awards see the new day and phase.
void FootballSeason::FinishCurrentGameDay(const IStringProvider& context, const std::string& playerTeamId,
                                          IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                          IPostmanEngine& postmanEngine, INeverendingEngine& neverendingEngine,
                                          IAnalyticsSender& analyticsSender) {
    PlayerProfile& player = Require(DataContainer::Instance().GetPlayer(), "coach profile");
    FootballTeam& playerTeam = Require(getTeamById(playerTeamId), "coach's team");

    // The games. Whatever fails here leaves the day to be finished again, with only the games that are left.
    if (const auto today = GetCurrentGameDay()) {
        for (const auto& game : today->listGameScores) {
            // A score of 0-0 without a summary does not prove that a game is still to come, so the
            // mark that updateTeamsFromGame leaves on the home team is asked too. It keeps a
            // repeated run from counting the same game twice in the standings.
            const bool isUnplayed = game->summary.empty() && game->getHomeTeamScore() == 0 &&
                                    game->getVisitorTeamScore() == 0 && !HasPlayedToday(game->homeTeamId);
            if (isUnplayed) generateScoreForGameScore(*game, analyticsSender);
            // Checked for games that already had a score as well, so a game the coach has just
            // played can also make a rival.
            if (LeagueDay::MakesARival(*game, playerTeam, currentDay, RIVALRY_MARGIN)) {
                FootballTeam& winner = Require(getTeamById(game->getWinnerTeamId()), "winning team");
                neverendingEngine.createNewRival(player, playerTeam, winner, postmanEngine);
            }
        }
    }

    // Once the games are played, nothing around them may hold the day up.
    Logger::Guarded([&] {
        manageContractOffers(playerTeamId, postmanEngine, &analyticsSender);
        sendNewsMessages(personaEngine, kelvarEngine, postmanEngine, playerTeam);
        // Leaves only the lambda. The day still moves on below, which is how spring training
        // reaches its end.
        if (isPreseason) return;
        if (areTradesOpen() && !isOffseason) {
            // Has a guard of its own, so a failure among the trades does not cost the draft class
            // and the colleges their turn.
            generateTradeOffers(playerTeamId, postmanEngine, analyticsSender);
        } else {
            LeagueNews::ExpireTradeOffers();
        }
        LeagueNews::manageDraftClass(playerTeam, postmanEngine);
        ManageColleges(currentDay, playerTeam, postmanEngine);
        // Null when the coach has no rival in the league. The local pointer keeps the team alive
        // for the call, which gets only a raw pointer.
        const auto rival = getTeamById(playerTeam.rivalTeamId);
        neverendingEngine.onSeasonDayPassed(player, playerTeam, rival.get(), currentDay, isInPlayoffs(), postmanEngine);
    });
    Logger::Log("Gamescores are safe");

    // Stands outside the guards, so a failed mail or article cannot keep the league on the same
    // day.
    MoveToDay(currentDay + 1);
    StartNextPhaseIfDue(*this, playerTeam, personaEngine, postmanEngine);
    Logger::Guarded([&] { manageAwardsForPlayers(context, kelvarEngine, postmanEngine, playerTeamId); });
}

void FootballSeason::generateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                                         IAnalyticsSender& analyticsSender) {
    Logger::Guarded([&] {
        // Without the first test day 0 would count as due, since 0 % 7 is 0.
        if (currentDay <= 0 || currentDay % TRADE_OFFERS_INTERVAL != 0) return;
        Logger::Log("Creating new trade offers");

        std::vector<TradeOffer> toCoach;
        for (const TradeOffer& offer :
             FootballTrader::generateTradeOffersBetweenTeams(listTeams, playerTeamId, analyticsSender)) {
            // An offer made to the coach waits for his answer. The others are accepted on the
            // spot, provided both teams are found.
            if (offer.secondTeamId == playerTeamId) {
                toCoach.push_back(offer);
                continue;
            }
            const auto first = getTeamById(offer.proposingTeamId);
            const auto second = getTeamById(offer.secondTeamId);
            if (first && second) FootballTrader::acceptTrade(offer, *first, *second);
        }
        // Four or more offers are cut to the first few, with the number drawn at random. Three or
        // fewer all stay.
        if (std::ssize(toCoach) > MAX_OFFERS_TO_COACH) toCoach.resize(RandomExtension::NextInt(1, MAX_OFFERS_TO_COACH));

        const auto playerTeam = getTeamById(playerTeamId);
        if (playerTeam) LeagueNews::AnnounceTradeOffers(postmanEngine, *playerTeam, static_cast<int>(toCoach.size()));
        // An empty list is saved as well, so a week without offers is recorded like any other.
        DataContainer::Instance().saveTradeOffers(toCoach);
    });
}

}  // namespace torvek
