#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/league/SeasonStore.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {

class FootballGame;
class FootballSeason;
class IFootballOnFieldPersonaEngine;

// The live objects of the football career: the season, the game in progress, the table of known players, the playbook
// and the commentator. Whoever wires the sport adds RestartGame to the global store's steps.
class FootballDataContainer final : public SeasonStore {
public:
    static FootballDataContainer& Instance();

    // Null while the slot has no career.
    std::shared_ptr<FootballSeason> GetSeason();
    using SeasonStore::SaveSeason;
    void SaveSeason(std::shared_ptr<FootballSeason> season, bool saveGameDays);
    void LoadGameSave(std::shared_ptr<FootballSeason> season);  // makes it current without saving it

    // Null when there is none. A loaded game is played by the season's own teams.
    std::shared_ptr<FootballGame> GetCurrentGame();
    // Keeps the game and writes it in the background, unless a write is running. Null deletes it. Failures are logged.
    void SaveCurrentGame(std::shared_ptr<FootballGame> game);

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
