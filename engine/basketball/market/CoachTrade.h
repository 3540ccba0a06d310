#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/TradeOffer.h"
#include "engine/core/rules/Trader.h"

namespace torvek {

class Season;

// A trade that the coach is putting together with one computer team. Nothing changes in the league until Execute.
class CoachTrade {
public:
    static constexpr int MAX_PLAYERS_IN_TRADE = 3;

    // What one team gives.
    struct Side {
        enum class PickResult { Added, AlreadyGiven, AlreadyInTrade };

        bool IsEmpty() const { return players.empty() && picks.empty(); }
        bool IsFull() const { return std::ssize(players) >= MAX_PLAYERS_IN_TRADE; }
        void AddPlayer(const std::shared_ptr<BasketballPlayer>& player);  // unless null, listed, or one too many
        PickResult AddPick(int round);

        std::shared_ptr<BasketballTeam> team;
        BasketballPlayerList players;
        std::vector<int> picks;  // rounds, from 0
    };

    enum class Verdict { Incomplete, BreaksBudget, BreaksRoster, Refused, Accepted };

    // Starts with the league's first other team as the partner.
    CoachTrade(const Season& season, std::shared_ptr<BasketballTeam> coachTeam);

    void SetPartner(std::shared_ptr<BasketballTeam> team);
    void FillFromOffer(const TradeOffer& offer);

    // Forgets the players who have left their team since they were chosen.
    void DropDepartedPlayers();

    Verdict Judge() const;
    int Gap() const;  // the value that the partner still misses
    Trader::Payroll PayrollAfter(const Side& side) const;
    // What a side may pay in salaries: the coach's budget less his unanswered offers, the partner's whole budget.
    double BudgetOf(const Side& side) const;
    double ToSpend(const Side& side) const;  // the budget less the payroll of today, before the trade

    // Adds the coach's players who would close the deal, as far as there is room and both budgets and rosters hold.
    // False, changing nothing, when there are none.
    bool MakeItWork();

    // Announces the trade and carries it out; the caller saves the season. Throws unless it is accepted.
    void Execute();

    Side coach;
    Side partner;

private:
    bool IsTradeOfferFromAi() const;
    bool FitsBudget(const Side& side) const;
    std::vector<std::string> PartnerTradeBlock() const;

    const Season& season;
    std::optional<TradeOffer> tradeOffer;
};

}  // namespace torvek
