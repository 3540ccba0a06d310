/*
 * Finds one-for-one swaps for the computer teams, tests them against both teams' money and roster
 * size, and moves the players. Finding an offer moves nobody: it only names players by id, and
 * rosters may change before it is taken up. AcceptTrade therefore looks the players up and tests
 * the trade again, and CleanTradeOffers drops offers whose players have gone. The coach's own
 * trades move through SendTradedPlayers, which also shifts morale and popularity.
 */
#include "engine/core/rules/CommonTrader.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/model/Rosters.h"
#include "engine/core/model/Season.h"
#include "engine/core/rules/Trader.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// The weight must be above this; a need of exactly 1 starts no search.
constexpr double NEED_WORTH_A_TRADE = 1;
constexpr int MAX_POPULARITY_TRANSFER = 5;

TradeOffer generateTradeOffer(const SportsPlayer& offeredPlayer, const SportsPlayer& askedPlayer,
                              const SportsTeam& team, const SportsTeam& otherTeam) {
    Logger::Log("Trade offer generated between " + team.city + " and " + otherTeam.city + " sending " +
                offeredPlayer.name + " against " + askedPlayer.name);
    return TradeOffer(team.id, otherTeam.id, {offeredPlayer.id}, {askedPlayer.id}, false, false);
}

// An id that is no longer on the roster is left out, so the result can be shorter than the list of
// ids, or empty.
PlayerList PlayersWithIds(const SportsTeam& team, const std::vector<std::string>& ids) {
    return ListExtensions::Where(team.Roster(),
                                 [&ids](const auto& player) { return ListExtensions::Contains(ids, player->id); });
}

// False for a null team, as when the season no longer finds its id.
bool HoldsAll(const std::shared_ptr<SportsTeam>& team, const std::vector<std::string>& playerIds) {
    return team &&
           std::ranges::all_of(playerIds, [&team](const auto& id) { return team->getPlayerById(id) != nullptr; });
}

// The players' open contract offers are dropped with the move. The list must be separate from the
// roster of the team they leave, which shrinks during the loop.
void SendBetweenComputerTeams(const PlayerList& players, SportsTeam& from, SportsTeam& to) {
    for (const auto& player : players) {
        Logger::Log(from.city + " sending " + player->name);
        player->listOfferedContract.clear();
        to.addNewPlayer(player, false);
        from.removeGivenPlayers({player});
    }
}

}  // namespace

bool CommonTrader::isTradeAcceptableWithMoneyAndRoster(const SportsTeam& firstTeam, const SportsTeam& secondTeam,
                                                       const PlayerList& listSentToFirst,
                                                       const PlayerList& listSentToSecond) const {
    // Each check takes the team, then what it sends, then what it receives, so the two lists
    // change places for the second team.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, listSentToSecond, listSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, listSentToFirst, listSentToSecond) &&
           isTradeAcceptableRegardingRosterSize(firstTeam, listSentToSecond, listSentToFirst) &&
           isTradeAcceptableRegardingRosterSize(secondTeam, listSentToFirst, listSentToSecond);
}

std::vector<TradeOffer> CommonTrader::generateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                                      const std::string& coachTeamId) const {
    std::vector<TradeOffer> offers;
    for (const auto& team : listTeams) {
        // The coach's team proposes nothing here, but it stays in the inner loop and can be the
        // one that receives an offer.
        if (team->id == coachTeamId) continue;
        const Needs needs = ListExtensions::Where(
            team->NeedsByUrgency(), [](const TeamNeed& need) { return need.weight > NEED_WORTH_A_TRADE; });
        if (needs.empty()) continue;

        for (const auto& otherTeam : listTeams) {
            // The first team that yields an offer ends the search for this one. Nothing is
            // reserved, so several offers may name the same player; once one of them is carried
            // out, the others fail when they are looked up again.
            if (findPotentialTradeWithTeam(*otherTeam, *team, needs, offers)) break;
        }
    }
    return offers;
}

// The asked player is chosen once, and only the one given for him varies. If no acceptable payment
// is found for him, the other team's next best player is not tried.
bool CommonTrader::findPotentialTradeWithTeam(const SportsTeam& otherTeam, const SportsTeam& team, const Needs& needs,
                                              std::vector<TradeOffer>& listOffers) const {
    if (otherTeam.id == team.id) return false;
    const auto asked = ChoosePlayerToAskFor(otherTeam, needs);
    if (!asked) return false;

    // What the other team needs least is tried first, on purpose.
    for (const TeamNeed& otherTeamNeed : ListExtensions::OrderBy(otherTeam.listTeamNeeds(), &TeamNeed::weight)) {
        const auto offered = getEligiblePlayerForTrade(*asked, team, otherTeamNeed, needs);
        // The asked player goes to the proposing team, which is the first team here, and the
        // offered one to the other team.
        if (!offered || !isTradeAcceptableWithMoneyAndRoster(team, otherTeam, {asked}, {offered})) continue;
        listOffers.push_back(generateTradeOffer(*offered, *asked, team, otherTeam));
        return true;
    }
    return false;
}

bool CommonTrader::IsNeeded(const SportsPlayer& player, const Needs& needs) {
    return std::ranges::any_of(needs,
                               [&player](const TeamNeed& need) { return player.isPlayingAtPosition(need.position); });
}

std::shared_ptr<SportsPlayer> CommonTrader::ChoosePlayerToAskFor(const SportsTeam& otherTeam,
                                                                 const Needs& needs) const {
    // The rating limit is applied before the best is picked, so a star does not hide the next best
    // player: of 90, 84 and 70, the 84 is asked for.
    return Rosters::BestRated(ListExtensions::Where(otherTeam.Roster(), [&needs](const auto& player) {
        return IsNeeded(*player, needs) && player->GetPlayerRating() < MAX_RATING_FOR_TRADE;
    }));
}

// Takes the first match in roster order, not the best. A player at a position that his own team
// needs is never given away, even if the other team wants him.
std::shared_ptr<SportsPlayer> CommonTrader::getEligiblePlayerForTrade(const SportsPlayer& askedPlayer,
                                                                      const SportsTeam& team,
                                                                      const TeamNeed& otherTeamNeed,
                                                                      const Needs& needs) {
    const int askedRating = askedPlayer.GetPlayerRating();
    return ListExtensions::FirstOrDefault(team.Roster(), [&](const auto& player) {
        if (!player->isPlayingAtPosition(otherTeamNeed.position) || IsNeeded(*player, needs)) return false;
        const int rating = player->GetPlayerRating();
        // For an asked player rated 80, ratings from 66 to 84 will do: 65 is 15 away, and 85 is at
        // the star limit.
        return rating < MAX_RATING_FOR_TRADE && std::abs(rating - askedRating) < MAX_DIFF_RATING_FOR_TRADE;
    });
}

bool CommonTrader::AcceptTrade(const TradeOffer& offer, SportsTeam& firstTeam, SportsTeam& secondTeam) const {
    // Both lists are drawn up and tested before the first player moves, so a refusal leaves both
    // rosters as they were.
    const PlayerList sentToSecond = PlayersWithIds(firstTeam, offer.listProposingTeamPlayersId);
    const PlayerList sentToFirst = PlayersWithIds(secondTeam, offer.listWantedPlayersId);
    // Generated offers name one player a side, so an empty side means that he has left his team.
    if (sentToSecond.empty() || sentToFirst.empty()) {
        Logger::Log("Cancelling the trade!");
        return false;
    }
    // Roster size is tested here along with money, for both teams.
    if (!isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, sentToFirst, sentToSecond)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return false;
    }

    SendBetweenComputerTeams(sentToSecond, firstTeam, secondTeam);
    SendBetweenComputerTeams(sentToFirst, secondTeam, firstTeam);
    return true;
}

void CommonTrader::SendTradedPlayers(const PlayerList& players, SportsTeam& from, SportsTeam& to) {
    // The list must not be the roster of the team they leave, since each turn removes a player
    // from it.
    for (const auto& player : players) {
        player->addOrRemoveMorale(TRADE_MORALE_MALUS);
        from.removeGivenPlayers({player});
        to.addNewPlayer(player, true);

        // A player with a popularity of 3 takes 3 points with him, and one with 40 takes 5. What
        // one team is charged, the other is credited.
        const int fans = std::min(MAX_POPULARITY_TRANSFER, player->popularity);
        from.addPopularity(-fans);
        to.addPopularity(fans);
    }
}

// An offer goes as soon as either team, or one player on either side, can no longer be found where
// the offer places him. Money and roster size are not tested again here.
bool CommonTrader::CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers) {
    const auto isStale = [&season](const TradeOffer& offer) {
        return !HoldsAll(season.getTeamById(offer.proposingTeamId), offer.listProposingTeamPlayersId) ||
               !HoldsAll(season.getTeamById(offer.secondTeamId), offer.listWantedPlayersId);
    };
    return std::erase_if(listOffers, isStale) > 0;
}

}  // namespace torvek
