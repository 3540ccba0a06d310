#pragma once

#include <memory>
#include <optional>

#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/league/SportStore.h"

namespace torvek {

class BaseballGame;
class BaseballSeason;

// The live objects of the baseball career: the season, the game in progress and the tables of ready-made players.
// Whoever wires the sport adds RestartGame to the global store's steps.
class BaseballDataContainer final : public SportStore<BaseballSeason, BaseballGame> {
public:
    static BaseballDataContainer& Instance();

    // Shared by every career: copy a player before he joins a team.
    const BaseballBattersByCity& getExistingBatters();
    const BaseballPitchersByCity& getExistingPitchers();
    // The next call reads the table again: for when one of its players has been handed out.
    void ResetExistingBatters() { listExistingBatters.reset(); }
    void ResetExistingPitchers() { listExistingPitchers.reset(); }

private:
    bool Resume(serial::Record& game) override;

    std::optional<BaseballBattersByCity> listExistingBatters;
    std::optional<BaseballPitchersByCity> listExistingPitchers;
};

}  // namespace torvek
