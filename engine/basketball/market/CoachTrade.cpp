/*
 * Holds the trade that the coach is putting together: his side, the partner's side and perhaps the
 * offer it began with. Selecting changes only these sides; Judge weighs them against budgets,
 * rosters and values, and Execute, after a last check, moves players and picks. The money methods
 * tell coach from partner by address, so they must be given the members themselves and not copies.
 */
#include "engine/basketball/market/CoachTrade.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/basketball/market/BasketballTrader.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/rules/CoachOffers.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/Log.h"

namespace torvek {
namespace {

std::vector<std::string> Each(const BasketballPlayerList& players, std::string SportsPlayer::*text) {
    std::vector<std::string> texts;
    for (const auto& player : players) texts.push_back(std::invoke(text, player));
    return texts;
}

// Order does not matter but the numbers do: {a, b} matches {b, a}, and not {a} or {a, b, c}.
bool AreExactly(const BasketballPlayerList& players, const std::vector<std::string>& ids) {
    return std::ranges::is_permutation(Each(players, &SportsPlayer::id), ids);
}

}  // namespace

// Null, a full side and a repeated player are ignored in silence, and callers lean on it:
// FillFromOffer passes on failed lookups, and MakeItWork passes players who are already there.
void CoachTrade::Side::AddPlayer(const std::shared_ptr<BasketballPlayer>& player) {
    if (player && !IsFull() && !ListExtensions::Contains(players, player)) players.push_back(player);
}

CoachTrade::Side::PickResult CoachTrade::Side::AddPick(int round) {
    if (!(round == 0 ? team->FirstPickTeamGivenToId : team->SecondPickTeamGivenToId).empty()) {
        return PickResult::AlreadyGiven;
    }
    if (ListExtensions::Contains(picks, round)) return PickResult::AlreadyInTrade;
    picks.push_back(round);
    return PickResult::Added;
}

CoachTrade::CoachTrade(const Season& season, std::shared_ptr<BasketballTeam> coachTeam)
    : coach{.team = std::move(coachTeam)}, season(season) {
    const auto isOther = [this](const auto& team) { return team != coach.team; };
    SetPartner(As<BasketballTeam>(ListExtensions::FirstOrDefault(season.Teams(), isOther)));
}

void CoachTrade::SetPartner(std::shared_ptr<BasketballTeam> team) {
    Require(team, "the trade's partner");
    // Replacing the whole side drops the former partner's players and picks along with the team.
    partner = {.team = std::move(team)};
}

void CoachTrade::FillFromOffer(const TradeOffer& offer) {
    tradeOffer = offer;
    // The partner must be set first, since the ids are looked up on its roster. A player who has
    // left is not found and is skipped, and the trade then no longer matches the offer.
    SetPartner(As<BasketballTeam>(season.getTeamById(offer.proposingTeamId)));
    for (const std::string& id : offer.listProposingTeamPlayersId) partner.AddPlayer(partner.team->getPlayerById(id));
    for (const std::string& id : offer.listWantedPlayersId) coach.AddPlayer(coach.team->getPlayerById(id));
}

void CoachTrade::DropDepartedPlayers() {
    for (Side* side : {&coach, &partner}) {
        std::erase_if(side->players, [side](const auto& player) { return !side->team->getPlayerById(player->id); });
    }
}

// The first failed check names the verdict. The shared test is reached only with both budgets met,
// so its refusal is reported as a roster problem. A Gap of 0 is accepted and one of 1 refused,
// unless the partner made this very offer.
CoachTrade::Verdict CoachTrade::Judge() const {
    if (coach.IsEmpty() || partner.IsEmpty()) return Verdict::Incomplete;
    const bool fitsBudgets = FitsBudget(coach) && FitsBudget(partner);
    if (fitsBudgets && BasketballTrader::isTradeAcceptableWithMoneyAndRoster(*coach.team, *partner.team,
                                                                             partner.players, coach.players)) {
        return Gap() <= 0 || IsTradeOfferFromAi() ? Verdict::Accepted : Verdict::Refused;
    }
    return fitsBudgets ? Verdict::BreaksRoster : Verdict::BreaksBudget;
}

// The coach's money is cut by what he has pending in offers: 100 with 12 pending leaves 88, while
// a partner with 100 has all 100.
double CoachTrade::BudgetOf(const Side& side) const {
    const double budget = side.team->teamMoney;
    return &side == &coach ? budget - CoachOffers::GetPendingMoney(season, *side.team) : budget;
}

double CoachTrade::ToSpend(const Side& side) const {
    return BudgetOf(side) - side.team->currentPayroll();
}

// Both years must fit: with a budget of 88, payrolls of 85 now and 90 next year fail.
bool CoachTrade::FitsBudget(const Side& side) const {
    const Trader::Payroll payroll = PayrollAfter(side);
    const double budget = BudgetOf(side);
    return payroll.thisYear <= budget && payroll.nextYear <= budget;
}

int CoachTrade::Gap() const {
    return Trader::isTradeAcceptableForSecondTeam(ToPlayerList(coach.players), ToPlayerList(partner.players),
                                                  PartnerTradeBlock(), coach.picks, partner.picks,
                                                  coach.team->draftOrder, partner.team->draftOrder);
}

Trader::Payroll CoachTrade::PayrollAfter(const Side& side) const {
    const Side& other = &side == &coach ? partner : coach;
    return Trader::getTeamPayrollWithTrade(*side.team, ToPlayerList(other.players), ToPlayerList(side.players));
}

// A team stands by its own offer, whatever the values say.
bool CoachTrade::IsTradeOfferFromAi() const {
    // Asking for a pick on top ends the match, while picks that the coach adds do not, as they
    // only give the partner more. The team id rules out an offer left over from a former partner.
    return tradeOffer && partner.picks.empty() && tradeOffer->proposingTeamId == partner.team->id &&
           AreExactly(coach.players, tradeOffer->listWantedPlayersId) &&
           AreExactly(partner.players, tradeOffer->listProposingTeamPlayersId);
}

std::vector<std::string> CoachTrade::PartnerTradeBlock() const {
    return ListExtensions::GetValueOrDefault(season.tradeBlock, partner.team->id);
}

// The rules weigh the values alone, and on purpose do not ask the partner: what they find is kept unless it adds
// nobody or breaks a budget or a roster.
bool CoachTrade::MakeItWork() {
    const auto players = BasketballTrader::MakeItWork(*coach.team, coach.players, partner.players, PartnerTradeBlock());
    if (!players) return false;
    const BasketballPlayerList before = coach.players;
    // AddPlayer passes over those already chosen, so a list equal to before means that nobody was
    // added.
    for (const auto& player : *players) coach.AddPlayer(player);
    const Verdict verdict = Judge();
    if (coach.players != before && (verdict == Verdict::Accepted || verdict == Verdict::Refused)) return true;
    coach.players = before;
    return false;
}

void CoachTrade::Execute() {
    // Rosters may have changed since the selection, so departed players go before the last
    // judgement; a refusal throws with both teams untouched.
    DropDepartedPlayers();
    if (Judge() != Verdict::Accepted) throw std::logic_error("The partner does not accept this trade");

    // The names are read first because ValidateTrade empties the lists.
    Logger::Guarded([this] {
        DataContainer::Instance().GetPersonaEngine().addTradeMessage(*coach.team, *partner.team,
                                                                     Each(coach.players, &SportsPlayer::name),
                                                                     Each(partner.players, &SportsPlayer::name));
    });
    BasketballTrader::ValidateTrade(*coach.team, *partner.team, coach.players, partner.players, coach.picks,
                                    partner.picks);
}

}  // namespace torvek
