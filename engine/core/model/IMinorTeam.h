#pragma once

#include <memory>
#include <string_view>

#include "engine/core/model/ITeam.h"

namespace torvek {

class IPostmanEngine;

// The farm team as the seasons use it. A sport may declare the two look-ups again with its own player type.
class IMinorTeam : public ITeam {
public:
    virtual PlayerList Roster() const = 0;  // a new list, which is safe to walk while players come and go

    // The farm team's share of a game day of the coach's team. True when the generators' income is due.
    virtual bool handleMinorTeam(SportsTeam& foundTeam, bool hasWon, IPostmanEngine& postmanEngine) = 0;

    virtual double getCurrentPayroll() const = 0;
    virtual double getNextYearPayroll() const = 0;

    PlayerList getListPlayers() const { return Roster(); }
    std::shared_ptr<SportsPlayer> GetPlayerById(std::string_view playerId) const;
};

}  // namespace torvek
