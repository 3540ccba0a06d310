#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/TradeOffer.h"

namespace torvek {

class Season;

// How trades are found, tested and carried out in every sport. A sport adds the roster that a team must keep, and
// overrides whom a computer team asks for and what players are worth where it differs.
class CommonTrader {
public:
    using Needs = std::vector<TeamNeed>;
    using TradeBlock = std::vector<std::string>;

    static constexpr int MAX_RATING_FOR_TRADE = 85;  // all three limits are themselves excluded
    static constexpr int MAX_DIFF_RATING_FOR_TRADE = 15;
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90;
    static constexpr int TRADE_MORALE_MALUS = -30;

    virtual ~CommonTrader() = default;

    virtual bool isTradeAcceptableRegardingRosterSize(const SportsTeam& team, const PlayerList& listSentPlayers,
                                                      const PlayerList& listReceivedPlayers) const = 0;
    bool isTradeAcceptableWithMoneyAndRoster(const SportsTeam& firstTeam, const SportsTeam& secondTeam,
                                             const PlayerList& listSentToFirst,
                                             const PlayerList& listSentToSecond) const;

    // At most one swap for each computer team, offered to the first team in league order that it suits.
    std::vector<TradeOffer> generateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                            const std::string& coachTeamId) const;

    // A trade between two computer teams. False, changing nothing, when the offer no longer holds.
    bool AcceptTrade(const TradeOffer& offer, SportsTeam& firstTeam, SportsTeam& secondTeam) const;

    // One direction of the coach's own trade: the players resent it, and take some of their fans with them.
    static void SendTradedPlayers(const PlayerList& players, SportsTeam& from, SportsTeam& to);

    // Drops the offers that name a player who has left, and tells whether there were any.
    static bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers);

    // The offered players and the one or two who should sway the other team; nothing when none are found.
    std::optional<PlayerList> MakeItWork(const SportsTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                         const PlayerList& listWantedPlayers, const TradeBlock& tradeBlock) const;

protected:
    static bool IsNeeded(const SportsPlayer& player, const Needs& needs);

    // The other team's best player at a needed position, short of a star; null when it has none.
    virtual std::shared_ptr<SportsPlayer> ChoosePlayerToAskFor(const SportsTeam& otherTeam, const Needs& needs) const;

    // By default, the values of Trader.
    virtual int ValueToOwner(const SportsPlayer& player, bool isOnTradeBlock) const;
    virtual int ValueAsPayment(const SportsPlayer& player) const;
    virtual bool WouldAccept(const PlayerList& offered, const PlayerList& wanted, const TradeBlock& tradeBlock) const;

private:
    struct Proposal;

    bool findPotentialTradeWithTeam(const SportsTeam& otherTeam, const SportsTeam& team, const Needs& needs,
                                    std::vector<TradeOffer>& listOffers) const;
    static std::shared_ptr<SportsPlayer> getEligiblePlayerForTrade(const SportsPlayer& askedPlayer,
                                                                   const SportsTeam& team,
                                                                   const TeamNeed& otherTeamNeed, const Needs& needs);
    bool CompleteByRatings(Proposal& proposal, int bestWantedRating) const;
    bool CompleteByValues(Proposal& proposal) const;
};

}  // namespace torvek
