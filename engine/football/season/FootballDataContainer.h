#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/league/SportStore.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {

class FootballGame;
class FootballSeason;
class IFootballOnFieldPersonaEngine;

// The live objects of the football career: the season, the game in progress, the table of known players, the playbook
// and the commentator. Whoever wires the sport adds RestartGame to the global store's steps.
class FootballDataContainer final : public SportStore<FootballSeason, FootballGame> {
public:
    static FootballDataContainer& Instance();

    // Copy a player before he joins a team.
    const FootballRostersByCity& getExistingPlayers();
    void ResetExistingPlayers() { listExistingPlayers.reset(); }

    const FootballGameStrategies& getGameStrategies();
    IFootballOnFieldPersonaEngine& GetOnFieldPersonaEngine();

    // The commentator comes from a room above this one.
    std::function<std::shared_ptr<IFootballOnFieldPersonaEngine>()> makeFieldPersonaEngine;

private:
    bool Resume(serial::Record& game) override;

    std::shared_ptr<const FootballGameStrategies> listGameStrategies;
    std::optional<FootballRostersByCity> listExistingPlayers;
    std::shared_ptr<IFootballOnFieldPersonaEngine> fieldPersonaEngine;
};

}  // namespace torvek
