/*
 * Tests, values and carries out trades for the football league. The money test is left to the
 * shared trader, while the roster test counts three squads and the value test sets what the second
 * team gives against what it gets. Rules brings the football roster test into the shared combined
 * check. ValidateTrade is what moves the players, and it runs none of the tests itself.
 */
#include "engine/football/market/FootballTrader.h"

#include <utility>

#include "engine/core/rules/CommonTrader.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "platform/Log.h"

namespace torvek::FootballTrader {
namespace {

constexpr double TRADE_BLOCK_DISCOUNT = 0.8;
constexpr int STAR_RATING = 85;  // a team gives up nobody better than this for a plain upgrade
constexpr char NO_OFFERS[] = "We generate no trade offer for now";

// A running tally by squad: `each` is 1 for a player who is there or arrives and -1 for one who
// leaves. Whoever is neither offensive nor defensive goes to the special squad.
struct SquadCount {
    void Add(const SportsPlayer& player, int each) {
        const auto& footballPlayer = dynamic_cast<const FootballPlayer&>(player);
        if (footballPlayer.isOffensive()) {
            offense += each;
        } else if (footballPlayer.isDefensive()) {
            defense += each;
        } else {
            special += each;
        }
    }

    int offense = 0;
    int defense = 0;
    int special = 0;
};

class Rules final : public CommonTrader {
public:
    bool isTradeAcceptableRegardingRosterSize(const SportsTeam& team, const PlayerList& listSentPlayers,
                                              const PlayerList& listReceivedPlayers) const override {
        // The qualified name is needed: inside this class the bare name finds this very member,
        // which would then call itself without end.
        return FootballTrader::isTradeAcceptableRegardingRosterSize(dynamic_cast<const FootballTeam&>(team),
                                                                    listSentPlayers, listReceivedPlayers);
    }
};

}  // namespace

std::vector<TradeOffer> generateTradeOffersBetweenTeams(const FootballTeamList& /*listTeams*/,
                                                        const std::string& /*coachTeamId*/,
                                                        IAnalyticsSender& /*analyticsSender*/) {
    Logger::Log(NO_OFFERS);
    return {};
}

void acceptTrade(const TradeOffer& /*offer*/, FootballTeam& /*firstTeam*/, FootballTeam& /*secondTeam*/) {
    Logger::Log(NO_OFFERS);
}

bool isTradeAcceptableWithMoneyAndRoster(const FootballTeam& firstTeam, const FootballTeam& secondTeam,
                                         const PlayerList& listSentToFirst, const PlayerList& listSentToSecond) {
    return Rules().isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, listSentToFirst, listSentToSecond);
}

bool IsTradeAcceptableRegardingTeamMoney(const FootballTeam& team, const PlayerList& listSentPlayers,
                                         const PlayerList& listReceivedPlayers) {
    return Trader::IsTradeAcceptableRegardingTeamMoney(team, listSentPlayers, listReceivedPlayers);
}

bool isTradeAcceptableRegardingRosterSize(const FootballTeam& team, const PlayerList& listSentPlayers,
                                          const PlayerList& listReceivedPlayers) {
    // Builds the squads as they would stand after the trade. A team with 12 on offense that sends
    // one of them for a defender ends at 11 and fails, however large its defense has become.
    SquadCount count;
    for (const auto& player : team.listPlayers) {
        if (!player->HasInternationalContract()) count.Add(*player, 1);
    }
    for (const auto& player : listReceivedPlayers) count.Add(*player, 1);
    for (const auto& player : listSentPlayers) count.Add(*player, -1);
    return count.offense >= MIN_OFFENSE_PLAYERS && count.defense >= MIN_DEFENSE_PLAYERS &&
           count.special >= MIN_SPECIAL_TEAM_PLAYERS;
}

// Received players come first here, the reverse of the two tests above. Both lists have the same
// type, so swapped arguments still compile.
Trader::Payroll getTeamPayrollWithTrade(const FootballTeam& team, const PlayerList& listReceivedPlayers,
                                        const PlayerList& listSentPlayers) {
    return Trader::getTeamPayrollWithTrade(team, listReceivedPlayers, listSentPlayers);
}

int isTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                   const TradeBlock* secondTeamTradeBlock) {
    // This has to come before the sums: with nobody to give, `given` would stay 0 and anything of
    // positive value in return would pass.
    if (listFirstTeamPlayers.empty() || listSecondTeamPlayers.empty()) return Trader::FLAT_REFUSAL;
    if (Trader::IsPlainUpgrade(listFirstTeamPlayers, listSecondTeamPlayers, STAR_RATING)) return 0;

    const int received = Trader::ValueReceived(listFirstTeamPlayers);
    int given = 0;
    for (const auto& player : listSecondTeamPlayers) {
        const bool isOnBlock = secondTeamTradeBlock && ListExtensions::Contains(*secondTeamTradeBlock, player->id);
        given += getPlayerTradeRating(*player, isOnBlock);
    }
    Trader::LogValues("", received, given);
    return given - received;
}

// The value climbs faster than the rating: a 50 is worth 10 and an 80 is worth 157. Below about 47
// it turns negative, so such a player lowers the sum that his team gives up. On the trade block
// the 50 drops from 10 to 8.
int getPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock) {
    const double rating = player.GetPlayerRating();
    const double value = 0.0424 * rating * rating - 0.6182 * rating - 64.827;
    return ToInt(isOnTradeBlock ? value * TRADE_BLOCK_DISCOUNT : value);
}

int getCoachPlayerTradeRating(const SportsPlayer& player) {
    return Trader::getCoachPlayerTradeRating(player);
}

void ValidateTrade(FootballTeam& coachTeam, FootballTeam& secondTeam, PlayerList& listCoachPlayers,
                   PlayerList& listSecondTeamPlayers) {
    // The exchange empties the caller's selection and passes the players on in a temporary list.
    // Both selections were made beforehand, so the players who have just arrived are not sent back
    // by the second step.
    CommonTrader::SendTradedPlayers(std::exchange(listCoachPlayers, {}), coachTeam, secondTeam);
    CommonTrader::SendTradedPlayers(std::exchange(listSecondTeamPlayers, {}), secondTeam, coachTeam);
}

}  // namespace torvek::FootballTrader
