// Completing the coach's proposal until the other team should accept it.
#include <algorithm>
#include <utility>

#include "engine/core/model/Rosters.h"
#include "engine/core/rules/CommonTrader.h"
#include "engine/core/rules/Trader.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

// The best wanted rating picks the method: up to 87 the proposal is completed by comparing
// ratings, and from 88 up to the limit in MakeItWork by comparing trade values.
constexpr int RATING_PAID_BY_VALUE = 88;

int TotalRating(const PlayerList& players) {
    return ListExtensions::SumBy(players, &SportsPlayer::GetPlayerRating);
}

auto RatedAbove(int rating) {
    return [rating](const auto& player) { return player->GetPlayerRating() > rating; };
}

}  // namespace

// The working state of one attempt: players move from `freePlayers` to `offered`. `freePlayers`
// has to stay sorted by rating, because AddWeakest takes the first match as the weakest and
// CompleteByValues reads the last as the best. `wanted` and `tradeBlock` are references to
// MakeItWork's arguments, so a Proposal must not outlive that call.
struct CommonTrader::Proposal {
    // Moves the weakest free player who passes the test into the offer; false when there is none.
    template <class Test>
    bool AddWeakest(Test test) {
        const auto found = std::ranges::find_if(freePlayers, test);
        if (found == freePlayers.end()) return false;
        // The copy has to come before the erase, which invalidates `found`. Erasing keeps the
        // others in order.
        offered.push_back(*found);
        freePlayers.erase(found);
        return true;
    }

    PlayerList offered;
    PlayerList freePlayers;  // the rest of the coach's roster, lowest rating first
    const PlayerList& wanted;
    const TradeBlock& tradeBlock;
};

std::optional<PlayerList> CommonTrader::MakeItWork(const SportsTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                   const PlayerList& listWantedPlayers,
                                                   const TradeBlock& tradeBlock) const {
    // BestRated's result is dereferenced on the next line, so an empty list has to leave first.
    if (listWantedPlayers.empty()) return std::nullopt;
    const int bestWantedRating = Rosters::BestRated(listWantedPlayers)->GetPlayerRating();
    if (bestWantedRating >= MAX_RATING_FOR_MAKE_IT_WORK_TRADE) return std::nullopt;

    PlayerList freePlayers = ListExtensions::OrderBy(coachTeam.Roster(), &SportsPlayer::GetPlayerRating);
    // Players already on offer are taken out, so that none can be added a second time.
    Rosters::RemoveAll(freePlayers, listOfferedPlayers);
    Proposal proposal{listOfferedPlayers, std::move(freePlayers), listWantedPlayers, tradeBlock};

    const bool isComplete = bestWantedRating < RATING_PAID_BY_VALUE ? CompleteByRatings(proposal, bestWantedRating)
                                                                    : CompleteByValues(proposal);
    if (!isComplete) return std::nullopt;
    // A member of a local object is not moved implicitly; without std::move the list would be
    // copied.
    return std::move(proposal.offered);
}

// Adds one or two players. Say 80 and 75 are wanted and nothing is offered yet: the weakest free
// player above 80 goes in, perhaps an 82. If that is refused, the gap is 155 - 82 = 73, and the
// weakest one left above 73 joins him before the last check.
bool CommonTrader::CompleteByRatings(Proposal& proposal, int bestWantedRating) const {
    if (!proposal.AddWeakest(RatedAbove(bestWantedRating))) return false;
    if (WouldAccept(proposal.offered, proposal.wanted, proposal.tradeBlock)) return true;

    const int gap = TotalRating(proposal.wanted) - TotalRating(proposal.offered);
    return proposal.AddWeakest(RatedAbove(gap)) && WouldAccept(proposal.offered, proposal.wanted, proposal.tradeBlock);
}

// The best free player counts with his rating rather than his value, and the other team is not asked: both on purpose.
bool CommonTrader::CompleteByValues(Proposal& proposal) const {
    if (proposal.freePlayers.empty()) return false;

    int missing = 0;
    for (const auto& player : proposal.wanted)
        missing += ValueToOwner(*player, ListExtensions::Contains(proposal.tradeBlock, player->id));
    for (const auto& player : proposal.offered) missing -= ValueAsPayment(*player);

    const int bestRating = proposal.freePlayers.back()->GetPlayerRating();
    // This always finds someone, as `bestRating` was read from the same list, so the result can be
    // ignored.
    proposal.AddWeakest([bestRating](const auto& player) { return player->GetPlayerRating() == bestRating; });
    // With 200 missing and a best rating of 86, the second player must be worth more than 114 as
    // payment. The search runs by rating, so it takes the lowest-rated player who is worth enough,
    // not the one with the lowest value.
    return proposal.AddWeakest([&](const auto& player) { return ValueAsPayment(*player) > missing - bestRating; });
}

int CommonTrader::ValueToOwner(const SportsPlayer& player, bool isOnTradeBlock) const {
    return Trader::getPlayerTradeRating(player, isOnTradeBlock);
}

int CommonTrader::ValueAsPayment(const SportsPlayer& player) const {
    return Trader::getCoachPlayerTradeRating(player);
}

// No picks or draft positions are passed, so the answer rests on the players alone. FLAT_REFUSAL
// is positive and fails the same test as a bad balance.
bool CommonTrader::WouldAccept(const PlayerList& offered, const PlayerList& wanted,
                               const TradeBlock& tradeBlock) const {
    return Trader::isTradeAcceptableForSecondTeam(offered, wanted, tradeBlock) <= 0;
}

}  // namespace torvek
