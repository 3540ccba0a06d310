/*
 * Fits the shared trade rules to basketball types: the judging functions convert the typed lists,
 * let a temporary Rules decide and convert back where needed. Basketball's own are the roster
 * minimum and the coach's trade with its picks, which ValidateTrade carries out without testing
 * anything.
 */
#include "engine/basketball/market/BasketballTrader.h"

#include "engine/core/rules/CommonTrader.h"

namespace torvek::BasketballTrader {
namespace {

class Rules final : public CommonTrader {
public:
    // A trade may take a roster past its maximum, on purpose.
    bool isTradeAcceptableRegardingRosterSize(const SportsTeam& team, const PlayerList& listSentPlayers,
                                              const PlayerList& listReceivedPlayers) const override {
        // Signed sizes keep the subtraction and the comparison with the int minimum free of
        // unsigned wrap-around. With 11 players, 3 sent and 1 received, 9 remain and the trade
        // fails the minimum of ten.
        const auto remaining =
            std::ssize(team.Roster()) + std::ssize(listReceivedPlayers) - std::ssize(listSentPlayers);
        return remaining >= BasketballTeam::MIN_PLAYERS_COUNT;
    }
};

// The selection is the source of both steps and so is emptied last. Contracts offered to the
// players are dropped before the move, so none follows them to the new team.
void SendPlayers(BasketballPlayerList& selection, BasketballTeam& from, BasketballTeam& to) {
    for (const auto& player : selection) player->listOfferedContract.clear();
    CommonTrader::SendTradedPlayers(ToPlayerList(selection), from, to);
    selection.clear();
}

}  // namespace

std::vector<TradeOffer> generateTradeOffersBetweenTeams(const BasketballTeamList& listTeams,
                                                        const std::string& coachTeamId) {
    return Rules().generateTradeOffersBetweenTeams(ToTeamList(listTeams), coachTeamId);
}

bool AcceptTrade(const TradeOffer& offer, BasketballTeam& proposingTeam, BasketballTeam& secondTeam) {
    return Rules().AcceptTrade(offer, proposingTeam, secondTeam);
}

// The lists are named by the team that receives them: listSentToFirst holds players of secondTeam.
// Swapping them would test both teams against the wrong trade.
bool isTradeAcceptableWithMoneyAndRoster(const BasketballTeam& firstTeam, const BasketballTeam& secondTeam,
                                         const BasketballPlayerList& listSentToFirst,
                                         const BasketballPlayerList& listSentToSecond) {
    return Rules().isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, ToPlayerList(listSentToFirst),
                                                       ToPlayerList(listSentToSecond));
}

void ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam, BasketballPlayerList& listCoachPlayers,
                   BasketballPlayerList& listSecondTeamPlayers, std::vector<int>& listCoachPicks,
                   std::vector<int>& listSecondTeamPicks) {
    SendPlayers(listCoachPlayers, coachTeam, secondTeam);
    SendPlayers(listSecondTeamPlayers, secondTeam, coachTeam);
    GivePicksFromTrade(coachTeam, secondTeam, listCoachPicks);
    GivePicksFromTrade(secondTeam, coachTeam, listSecondTeamPicks);
    listCoachPicks.clear();
    listSecondTeamPicks.clear();
}

// A pick moves only as an id noted on the giving team; the receiver is not changed. Rounds {0, 1}
// set both fields. An earlier receiver would be overwritten, so a pick already given must be kept
// out beforehand, as CoachTrade's AddPick does.
void GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                        const std::vector<int>& rounds) {
    for (const int round : rounds)
        (round == 0 ? givingTeam.FirstPickTeamGivenToId : givingTeam.SecondPickTeamGivenToId) = receivingTeam.id;
}

bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers) {
    return CommonTrader::CleanTradeOffers(season, listOffers);
}

std::optional<BasketballPlayerList> MakeItWork(const BasketballTeam& coachTeam,
                                               const BasketballPlayerList& listOfferedPlayers,
                                               const BasketballPlayerList& listWantedPlayers,
                                               const std::vector<std::string>& tradeBlock) {
    const auto completed =
        Rules().MakeItWork(coachTeam, ToPlayerList(listOfferedPlayers), ToPlayerList(listWantedPlayers), tradeBlock);
    if (!completed) return std::nullopt;
    return AllAs<BasketballPlayer>(*completed);
}

}  // namespace torvek::BasketballTrader
