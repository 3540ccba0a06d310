#pragma once

#include "engine/core/model/SportsTeam.h"

namespace torvek::test {

// A club of no sport, without players.
struct BareTeam : SportsTeam {
    PlayerList Roster() const override { return {}; }
    std::vector<TeamNeed> listTeamNeeds() const override { return {}; }
    void addNewPlayer(std::shared_ptr<SportsPlayer>, bool) override {}
    void removeGivenPlayers(const PlayerList&) override {}
};

}  // namespace torvek::test
