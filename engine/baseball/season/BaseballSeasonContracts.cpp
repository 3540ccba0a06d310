// How players come to a team and leave it: offers, expiry, the free agents and retirement.
#include <algorithm>

#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ContractTalks.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr char FREE_AGENTS_COLOR[] = "#b0120a";

constexpr int CHANCE_LOST_PER_OFFER = 5;
constexpr int MIN_CHANCE_TO_DECIDE = 90;
// considerContract picks one of these two by isHardMode. The hard one has the smaller aboveMoney
// and the larger raise.
constexpr ContractTalks::Haggling HAGGLING = {.aboveMoney = 10, .raise = 1};
constexpr ContractTalks::Haggling HARD_HAGGLING = {.aboveMoney = 2, .raise = 3};

// Each is the most that does not yet open the hall of fame.
constexpr int HALL_ALL_STAR_TITLES = 6;
constexpr int HALL_MVP_TITLES = 1;

// One offer sets the bar at 95 and two at 90; three would give 85 but are held at 90. A roll at or
// above the bar means waiting, so a second offer makes that likelier and further ones change
// nothing. Before the free agency day the answer is false whatever the roll, and the player
// decides at once.
bool WaitsAnotherDay(const SportsPlayer& player, int offseasonDay) {
    const int offers = static_cast<int>(player.listOfferedContract.size());
    const int chance = std::max(100 - CHANCE_LOST_PER_OFFER * offers, MIN_CHANCE_TO_DECIDE);
    return RandomExtension::RollD100() >= chance && offseasonDay >= GameConsts::OFFSEASON_FREE_AGENCY_DAY;
}

// Extensions and free agent offers are paid from different budgets, and an offer that takes
// exactly what is left still passes. An offer from a team the season cannot find counts as
// unaffordable.
bool CanBePaid(const Season& season, const SportsContract& offer) {
    const auto team = season.getTeamById(offer.teamId);
    return team && offer.money <= (offer.isExtension ? team->moneyForExtension() : team->moneyForFreeAgents());
}

// Drops, on the way, each better offer whose team has spent the money since.
std::shared_ptr<SportsContract> ChooseAffordableOffer(const Season& season, SportsPlayer& player, bool isFreeAgent) {
    // The offers are weighed anew after each removal, because the next best one depends on what is
    // left. A round either returns or takes one offer off the player's list, and the loop relies
    // on EvaluateListOffers giving null once no offer is acceptable. The removals stay in the list
    // after the call.
    while (true) {
        const auto offer = player.EvaluateListOffers(isFreeAgent, season.isOffseason, season.isHardMode);
        if (!offer || CanBePaid(season, *offer)) return offer;
        ListExtensions::RemoveFirst(player.listOfferedContract, offer);
    }
}

}  // namespace

void BaseballSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                                          IAnalyticsSender* analyticsSender) {
    // A copy of the list, so that the free agents can be walked like a team without joining the
    // league. They come last, after the clubs' own players have answered.
    BaseballTeamList teams = ListTeams;
    teams.push_back(getFreeAgentsTeam());

    for (const auto& team : teams) {
        // A free agent who signs leaves the list, and the one behind him is passed over until tomorrow, on purpose.
        const auto walk = [&](const auto& players) {
            // Counts by index and reads the size again each round, because a signing can shorten
            // the list during the walk and would invalidate the iterators of a range loop.
            for (std::size_t i = 0; i < players.size(); ++i) {
                // Holds a share of the player, not a reference into the list, so he stays alive
                // when signing takes him out of it.
                const std::shared_ptr<BaseballPlayer> player = players[i];
                if (player->listOfferedContract.empty()) continue;
                considerContract(player, *team, playerTeamId, postmanEngine, analyticsSender);
            }
        };
        walk(team->listBatters);
        walk(team->listPitchers);
    }
}

void BaseballSeason::considerContract(const std::shared_ptr<BaseballPlayer>& player, const BaseballTeam& owningTeam,
                                      const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                                      IAnalyticsSender* analyticsSender) {
    if (WaitsAnotherDay(Require(player, "player"), offseasonDay)) return;

    // Whether he is a free agent is decided by the identity of the team object, not by its id.
    // Pass the pool itself as owningTeam, since a copy would be treated as an ordinary club.
    const auto bestOffer = ChooseAffordableOffer(*this, *player, &owningTeam == freeAgentsTeam.get());
    const ContractTalks talks{*this, player, owningTeam, playerTeamId, postmanEngine};
    // bestOffer may be null here and is handed to Answer all the same. Sign is reached just when
    // Answer agrees, and the event is sent after it, so a signing that throws is not reported.
    if (!talks.Answer(bestOffer, isHardMode ? HARD_HAGGLING : HAGGLING)) return;

    talks.Sign(bestOffer);
    if (analyticsSender) analyticsSender->SendEvent(AnalyticsConstants::EVENT_CONTRACT_ACCEPTED);
}

std::shared_ptr<BaseballTeam> BaseballSeason::getFreeAgentsTeam() {
    if (!freeAgentsTeam) generateNewFreeAgentsTeam();
    return freeAgentsTeam;
}

// Replaces the pool as a whole, and players held just by the old one are gone. The member is set
// last, so the old pool stays in place if making the new one throws.
void BaseballSeason::generateNewFreeAgentsTeam() {
    const auto pool =
        std::make_shared<BaseballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    pool->generateTeam(DataContainer::Instance().getListLastNames(), {}, {}, false);
    // The generated players belong to no club, so the contracts they were made with are removed.
    for (const auto& player : pool->Roster()) player->currentContract.reset();
    if (!IsWomenLeague) pool->SetGender(SportsPlayer::GENDER_MALE);
    freeAgentsTeam = pool;
}

PlayerList BaseballSeason::expiredPlayersGoToFreeAgency(BaseballTeam& team) {
    return expiredPlayersInListGoToFreeAgency(team, team.Roster());
}

// Those who have played too badly to go on leave the league without a word.
PlayerList BaseballSeason::expiredPlayersInListGoToFreeAgency(ITeam& team, const PlayerList& listPlayers) {
    PlayerList listNewFreeAgents = YearEnd::ReleaseExpired(team, team.GetId(), listPlayers);
    // Runs after the release and before the pool is filled, so these players are already off the
    // team and appear neither in the pool nor in the returned list.
    std::erase_if(listNewFreeAgents,
                  [](const auto& player) { return As<BaseballPlayer>(player)->ShouldRetireBecauseOfPerformance(); });
    addPlayersToFreeAgency(listNewFreeAgents);
    return listNewFreeAgents;
}

// The players are all added first and the pool is put in order once, batters by price with the
// dearest first. The batters' list is replaced by a sorted one, so do not keep iterators into it
// across this call.
void BaseballSeason::addPlayersToFreeAgency(const PlayerList& listNewFreeAgents) {
    const auto pool = getFreeAgentsTeam();
    for (const auto& player : listNewFreeAgents) pool->addNewPlayer(player, false);
    pool->reorganizePitchers();
    pool->listBatters = ListExtensions::OrderByDescending(pool->listBatters, &BaseballBatter::GetPlayerPrice);
}

// Does nothing for a player who is not on this team, so a second call for the same one is
// harmless. The pointer is taken by value, which keeps him alive between his release and the
// honours.
void BaseballSeason::retirePlayer(BaseballTeam& team, std::shared_ptr<BaseballPlayer> player,
                                  IPostmanEngine& postmanEngine) {
    if (!team.getPlayerById(Require(player, "player").id)) return;
    team.releasePlayer(*player);
    YearEnd::HonourRetirees(*this, team, {player}, true, postmanEngine);
}

// A batter's and a pitcher's titles have the same codes for these two honours.
bool BaseballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    // A gate for all that follows: below the all-star level, no number of titles and no rating
    // opens the hall.
    if (player.playerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR) return false;

    const auto titles = [&](int title) { return std::ranges::count(player.listTitles, title); };
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    // One of these is enough. Seven all-star titles pass and six do not; two MVP titles pass and
    // one does not. The rating may equal its threshold, but the career value must exceed its own
    // and counts for starting pitchers alone, as the cast gives null for a batter.
    return titles(BaseballBatter::BATTER_TITLE_ALL_STAR) > HALL_ALL_STAR_TITLES ||
           titles(BaseballBatter::BATTER_TITLE_MVP) > HALL_MVP_TITLES || player.IsLegendary() ||
           player.GetPlayerRating() >= GameConsts::HOF_RATING_THRESHOLD ||
           (pitcher && pitcher->isStarter && pitcher->CareerVorp() > GameConsts::HOF_VORP_THRESHOLD);
}

}  // namespace torvek
