// The votes of the regular season, and the computer's trade offers.
#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/football/awards/FootballAwarder.h"
#include "engine/football/market/FootballTrader.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using namespace FootballGameConsts;

constexpr int WEEKS_PER_MONTH = 4;
constexpr int TRADE_OFFERS_INTERVAL = 7;
constexpr int MAX_OFFERS_TO_COACH = 3;

std::vector<std::string> NonEmpty(const std::vector<std::string>& texts) {
    std::vector<std::string> kept;
    std::ranges::copy_if(texts, std::back_inserter(kept), [](const std::string& text) { return !text.empty(); });
    return kept;
}

}  // namespace

// Runs on the day that begins, once the day before is over.
void FootballSeason::manageAwardsForPlayers(const IStringProvider& context, IKelvarEngine& kelvarEngine,
                                            IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    const int day = currentDay;
    if (isInPlayoffs() || isPreseason || isOffseason || day <= 0) return;

    IPersonaEngine& personaEngine = DataContainer::Instance().GetPersonaEngine();
    if (day <= POSITION_YEAR_DAY) {
        if (day % WEEKS_PER_MONTH != 0) {
            FootballAwarder::voteForPlayersOfWeek(*this, personaEngine, playerTeamId, postmanEngine);
        } else {
            FootballAwarder::voteForPlayerOfMonth(*this, personaEngine, playerTeamId, postmanEngine);
        }
        if (day == ALL_STAR_DAY) {
            FootballAwarder::voteForAllStarPlayers(*this, personaEngine, kelvarEngine, postmanEngine, playerTeamId);
        }
    }
    if (day == POSITION_YEAR_DAY) {
        FootballAwarder::VoteForPositionsOfTheYear(*this, NonEmpty(context.getStringArray("player_positions_acronyms")),
                                                   NonEmpty(context.getStringArray("player_positions")), personaEngine,
                                                   postmanEngine, kelvarEngine);
    } else if (day == MVP_ELECTION_DAY) {
        FootballAwarder::voteForMvpPlayers(*this, personaEngine, playerTeamId, postmanEngine);
    }
    if (day == ROTY_ELECTION_DAY) {
        FootballAwarder::voteForRookieOfYear(*this, personaEngine, playerTeamId, postmanEngine);
    }
}

void FootballSeason::voteForCoachOfTheYear(FootballTeam& playerTeam, IPostmanEngine& postmanEngine) const {
    FootballAwarder::voteForCoachOfTheYear(*this, playerTeam, postmanEngine);
}

void FootballSeason::generateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                                         IAnalyticsSender& analyticsSender) {
    Logger::Guarded([&] {
        if (currentDay <= 0 || currentDay % TRADE_OFFERS_INTERVAL != 0) return;
        Logger::Log("Creating new trade offers");

        std::vector<TradeOffer> toCoach;
        for (const TradeOffer& offer :
             FootballTrader::generateTradeOffersBetweenTeams(listTeams, playerTeamId, analyticsSender)) {
            if (offer.secondTeamId == playerTeamId) {
                toCoach.push_back(offer);
                continue;
            }
            const auto first = getTeamById(offer.proposingTeamId);
            const auto second = getTeamById(offer.secondTeamId);
            if (first && second) FootballTrader::acceptTrade(offer, *first, *second);
        }
        if (std::ssize(toCoach) > MAX_OFFERS_TO_COACH) toCoach.resize(RandomExtension::NextInt(1, MAX_OFFERS_TO_COACH));

        const auto playerTeam = getTeamById(playerTeamId);
        if (playerTeam) LeagueNews::AnnounceTradeOffers(postmanEngine, *playerTeam, static_cast<int>(toCoach.size()));
        DataContainer::Instance().saveTradeOffers(toCoach);
    });
}

}  // namespace torvek
