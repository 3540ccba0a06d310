/*
 * Prices baseball players, tests trades and carries them out. The free functions hand the shared
 * steps to a short-lived Rules object, whose overrides call back into this namespace for the
 * roster minimums, a player's price and the other team's answer. That answer is a balance, what
 * the team gives minus what it gets, and 0 or less means yes. The trade blocks live in the season
 * as lists of player ids by team; a listed player is priced at a discount, so callers must pass
 * the block of the team that gives him up.
 */
#include "engine/baseball/market/BaseballTrader.h"

#include <utility>

#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/rules/CommonTrader.h"
#include "engine/core/rules/Trader.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::BaseballTrader {
namespace {

using namespace BaseballGameConsts;
using ListExtensions::Contains, ListExtensions::SumBy, ListExtensions::Where;

// The discount applies before the value is made an int, the legend premium after it.
constexpr double TRADE_BLOCK_DISCOUNT = 0.8;
constexpr double LEGEND_PREMIUM = 1.1;
constexpr int MAX_SUGGESTIONS = 5;

// A pitcher has to be unhappier than a batter to be listed, on purpose.
constexpr int MAX_MORALE_OF_LISTED_BATTER = 9;
// Tested with <=, so a pitcher is listed at a morale of 0 or below, a batter at 9 or below.
constexpr int MAX_MORALE_OF_LISTED_PITCHER = 0;
constexpr int NEVER_LISTED_FROM_RATING = 90;

// The roster as it would stand after a trade. Players are added with each = 1 and taken off with
// each = -1.
struct HeadCount {
    // A starter who is set as a reliever arrives and leaves as a starter.
    void Add(const PlayerList& players, int each) {
        // The cast gives null for anyone who is not a pitcher, and he counts as a batter. The
        // conditional picks the counter itself, not its value, so += changes the field.
        for (const auto& player : players) {
            const auto* pitcher = dynamic_cast<const BaseballPitcher*>(player.get());
            (!pitcher ? batters : pitcher->isStarter ? starters : relievers) += each;
        }
    }

    int batters = 0;
    int starters = 0;
    int relievers = 0;
};

// A template because the team's batters and pitchers are lists of different player types. Each
// true from the lambda adds 1.
template <class Players>
int CountDomestic(const Players& players) {
    return SumBy(players, [](const auto& player) { return !player->HasInternationalContract(); });
}

// Plugs baseball's prices and limits into the shared search. Built without arguments it has an
// empty coachBlock, so the restriction to listed players does not apply.
class Rules final : public CommonTrader {
public:
    Rules() = default;
    Rules(std::string coachTeamId, TradeBlock coachBlock)
        : coachTeamId(std::move(coachTeamId)), coachBlock(std::move(coachBlock)) {}

    bool isTradeAcceptableRegardingRosterSize(const SportsTeam& team, const PlayerList& listSentPlayers,
                                              const PlayerList& listReceivedPlayers) const override {
        // The qualified name is needed: unqualified, the call would find this member instead of
        // the free function. The cast to a reference throws std::bad_cast if the team is not a
        // BaseballTeam.
        return BaseballTrader::isTradeAcceptableRegardingRosterSize(dynamic_cast<const BaseballTeam&>(team),
                                                                    listSentPlayers, listReceivedPlayers);
    }

private:
    // Once the coach has listed players, he is asked for none but those, stars included. Else batters come first.
    std::shared_ptr<SportsPlayer> ChoosePlayerToAskFor(const SportsTeam& otherTeam, const Needs& needs) const override {
        const auto isNeeded = [&needs](const auto& player) { return IsNeeded(*player, needs); };
        const PlayerList needed = Where(otherTeam.Roster(), isNeeded);
        // This returns even when no listed player is needed, so the search never falls through to
        // the coach's unlisted players.
        if (otherTeam.id == coachTeamId && !coachBlock.empty())
            return Rosters::BestRated(Where(needed, [this](const auto& one) { return Contains(coachBlock, one->id); }));

        // Only batters rated below MAX_RATING_FOR_TRADE are tried here. Without one, the shared
        // choice decides.
        const auto batter = Rosters::BestRated(Where(needed, [](const auto& player) {
            return dynamic_cast<const BaseballBatter*>(player.get()) &&
                   player->GetPlayerRating() < MAX_RATING_FOR_TRADE;
        }));
        return batter ? batter : CommonTrader::ChoosePlayerToAskFor(otherTeam, needs);
    }

    int ValueToOwner(const SportsPlayer& player, bool isOnTradeBlock) const override {
        return GetPlayerTradeRating(player, isOnTradeBlock);
    }

    bool WouldAccept(const PlayerList& offered, const PlayerList& wanted, const TradeBlock& tradeBlock) const override {
        return isTradeAcceptableForSecondTeam(offered, wanted, tradeBlock) <= 0;
    }

    std::string coachTeamId;
    TradeBlock coachBlock;
};

// Only adds: a player whose morale has recovered stays listed. The check for an existing entry
// matters because addPlayerToTradeBlock appends without looking.
void ListUnhappyPlayers(Season& season, const SportsTeam& team, const PlayerList& players, int maxMorale) {
    for (const auto& player : players) {
        // Both limits must hold: with a morale of 0, a player rated 89 is listed and one rated 90
        // is not.
        const bool shouldGo = player->morale <= maxMorale && player->GetPlayerRating() < NEVER_LISTED_FROM_RATING;
        if (shouldGo && !isPlayerInTradeBlock(season, team, *player)) addPlayerToTradeBlock(season, team, *player);
    }
}

}  // namespace

std::vector<TradeOffer> generateTradeOffersBetweenTeams(const BaseballTeamList& listTeams,
                                                        const TradeBlocks& tradeBlock, const std::string& coachTeamId) {
    // Only the coach's own block is passed on, as a copy that lives as long as this Rules object.
    return Rules(coachTeamId, ListExtensions::GetValueOrDefault(tradeBlock, coachTeamId))
        .generateTradeOffersBetweenTeams(ToTeamList(listTeams), coachTeamId);
}

bool acceptTrade(const TradeOffer& offer, BaseballTeam& firstTeam, BaseballTeam& secondTeam) {
    return Rules().AcceptTrade(offer, firstTeam, secondTeam);
}

bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers) {
    return CommonTrader::CleanTradeOffers(season, listOffers);
}

bool isTradeAcceptableRegardingRosterSize(const BaseballTeam& team, const PlayerList& listSentPlayers,
                                          const PlayerList& listReceivedPlayers) {
    // The values fill the fields by position, so this order must match batters, starters,
    // relievers in HeadCount.
    HeadCount count{CountDomestic(team.listBatters), CountDomestic(team.ListStarters()),
                    CountDomestic(team.ListRelievers())};
    count.Add(listReceivedPlayers, 1);
    count.Add(listSentPlayers, -1);
    // Tested after both lists are counted, so a team at its minimum of starters may swap one
    // starter for another, but not for a reliever.
    return count.batters >= MIN_BATTERS_COUNT && count.starters >= MIN_STARTERS_COUNT &&
           count.relievers >= MIN_RELIEVERS_COUNT;
}

bool isTradeAcceptableWithMoneyAndRoster(const BaseballTeam& firstTeam, const BaseballTeam& secondTeam,
                                         const PlayerList& listSentToFirst, const PlayerList& listSentToSecond) {
    return Rules().isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, listSentToFirst, listSentToSecond);
}

int isTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                   const TradeBlock& secondTeamTradeBlock) {
    // Must come first, as the best-rated player of the second list is dereferenced below.
    if (listFirstTeamPlayers.empty() || listSecondTeamPlayers.empty()) return Trader::FLAT_REFUSAL;
    const bool givesAnyTalent = Rosters::BestRated(listSecondTeamPlayers)->GetPlayerRating() > 0;
    // A plain upgrade is accepted as an even trade, whatever the prices say. It is not considered
    // when the best player given is rated 0 or less.
    if (givesAnyTalent &&
        Trader::IsPlainUpgrade(listFirstTeamPlayers, listSecondTeamPlayers, TRADE_MAX_RATING_FOR_AUTO_TRADE)) {
        return 0;
    }

    const int received = Trader::ValueReceived(listFirstTeamPlayers);
    const int given = SumBy(listSecondTeamPlayers, [&](const auto& player) {
        return GetPlayerTradeRating(*player, Contains(secondTeamTradeBlock, player->id));
    });
    Trader::LogValues("", received, given);
    // Giving 157 for 160 returns -3 and is accepted; giving 160 for 157 returns 3 and is refused.
    return given - received;
}

int GetPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock) {
    const double rating = player.GetPlayerRating();
    // The curve is steep at the top: a rating of 80 gives about 157 and 90 about 223. Below a
    // rating of roughly 47 it turns negative.
    const double onTheCurve = 0.0424 * rating * rating - 0.6182 * rating - 64.827;
    // On the block, a player rated 90 falls from about 223 to 178.
    const int value = ToInt(isOnTradeBlock ? TRADE_BLOCK_DISCOUNT * onTheCurve : onTheCurve);
    return player.IsLegendary() ? ToInt(value * LEGEND_PREMIUM) : value;
}

void addBadPlayersToTeamBlock(Season& season, const BaseballTeamList& listTeams, const std::string& coachTeamId) {
    for (const auto& team : listTeams) {
        // The coach fills his own block, so his team is passed over.
        if (team->id == coachTeamId) continue;
        ListUnhappyPlayers(season, *team, ToPlayerList(team->listBatters), MAX_MORALE_OF_LISTED_BATTER);
        ListUnhappyPlayers(season, *team, ToPlayerList(team->listPitchers), MAX_MORALE_OF_LISTED_PITCHER);
    }
}

void addPlayerToTradeBlock(Season& season, const SportsTeam& team, const SportsPlayer& player) {
    // Appends without a check, so the caller must avoid listing a player twice.
    season.tradeBlock[team.id].push_back(player.id);
}

void removePlayerToTradeBlock(Season& season, const SportsTeam& team, const SportsPlayer& player) {
    // Asking contains first keeps a team without a block from getting an empty one. Only the first
    // match goes.
    if (season.tradeBlock.contains(team.id)) ListExtensions::RemoveFirst(season.tradeBlock[team.id], player.id);
}

bool isPlayerInTradeBlock(const Season& season, const SportsTeam& team, const SportsPlayer& player) {
    return season.tradeBlock.contains(team.id) && Contains(season.tradeBlock.at(team.id), player.id);
}

// The shared search only estimates the price of a near-star, so its result is put to the other team once more.
std::optional<PlayerList> makeItWork(const BaseballTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                     const PlayerList& listWantedPlayers, const TradeBlock& tradeBlock) {
    auto offer = Rules().MakeItWork(coachTeam, listOfferedPlayers, listWantedPlayers, tradeBlock);
    if (offer && isTradeAcceptableForSecondTeam(*offer, listWantedPlayers, tradeBlock) > 0) return std::nullopt;
    return offer;
}

PlayerList TradeAroundGivenPlayer(const BaseballTeam& coachTeam, const std::shared_ptr<SportsPlayer>& player,
                                  const BaseballSeason& season) {
    // The most this player can bring; nobody who costs as much or more is considered below.
    const int maxValue = Trader::getCoachPlayerTradeRating(Require(player, "player to trade"));
    PlayerList found;
    for (const auto& team : season.ListTeams) {
        if (team->id == coachTeam.id) continue;
        for (const auto& other : team->Roster()) {
            // These cheap limits come before the full tests, which would otherwise run for every
            // player of the league. The price is the undiscounted one.
            const bool isWithinReach = GetPlayerTradeRating(*other, false) < maxValue &&
                                       other->GetPlayerRating() < CommonTrader::MAX_RATING_FOR_MAKE_IT_WORK_TRADE;
            // No block is passed, so here too a listed player is asked for at full price.
            if (isWithinReach && isTradeAcceptableForSecondTeam({player}, {other}) <= 0 &&
                isTradeAcceptableWithMoneyAndRoster(coachTeam, *team, {other}, {player})) {
                found.push_back(other);
            }
        }
    }
    // Five or fewer come back in the order they were found; only a longer list is sorted by rating
    // and cut.
    if (std::ssize(found) <= MAX_SUGGESTIONS) return found;
    return ListExtensions::Take(ListExtensions::OrderByDescending(found, &SportsPlayer::GetPlayerRating),
                                MAX_SUGGESTIONS);
}

void ValidateTrade(BaseballTeam& coachTeam, BaseballTeam& secondTeam, PlayerList& listCoachPlayers,
                   PlayerList& listSecondTeamPlayers) {
    // std::exchange empties each selection before its players move, so the transfer works on its
    // own list. Nothing is tested here.
    CommonTrader::SendTradedPlayers(std::exchange(listCoachPlayers, {}), coachTeam, secondTeam);
    CommonTrader::SendTradedPlayers(std::exchange(listSecondTeamPlayers, {}), secondTeam, coachTeam);
}

}  // namespace torvek::BaseballTrader
