#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/league/SeasonStore.h"
#include "platform/OrderedMap.h"

namespace torvek {

class BasketballGame;
class BasketballPlayer;
class BasketballSeason;
class IOnCourtPersonaEngine;
struct BasketballGameStrategies;
struct PersonaCourtSamples;

// The live objects of the basketball career: the season, the game in progress, the table of known players, the
// strategy catalogue and the live commentary. Whoever wires the sport adds RestartGame to the global store's steps.
class BasketballDataContainer final : public SeasonStore {
public:
    // By city; the legends are under "Free Agents".
    using ExistingPlayers = OrderedMap<std::string, std::vector<std::shared_ptr<BasketballPlayer>>>;

    static BasketballDataContainer& Instance();

    // Null while the slot has no career.
    std::shared_ptr<BasketballSeason> GetSeason();
    using SeasonStore::SaveSeason;
    void SaveSeason(std::shared_ptr<BasketballSeason> season, bool saveGameDays);
    void LoadGameSave(std::shared_ptr<BasketballSeason> season);  // makes it current without saving it

    // Null when there is none. A loaded game is played by the season's own teams.
    std::shared_ptr<BasketballGame> GetCurrentGame();
    // Keeps the game and writes it in the background, unless a write is running. Null deletes it. Failures are logged.
    void SaveCurrentGame(std::shared_ptr<BasketballGame> game);

    ExistingPlayers& getExistingPlayers();
    void ResetExistingPlayers() { listExistingPlayers.reset(); }

    // Keeps the first engine that comes with samples.
    void InitFieldPersonaEngine(std::shared_ptr<IOnCourtPersonaEngine> engine, const PersonaCourtSamples* samples);
    IOnCourtPersonaEngine* getOnFieldPersonaEngine() const { return fieldPersonaEngine.get(); }

    std::shared_ptr<const BasketballGameStrategies> GameStrategies;

private:
    bool Resume(serial::Record& game) override;

    std::optional<ExistingPlayers> listExistingPlayers;
    std::shared_ptr<IOnCourtPersonaEngine> fieldPersonaEngine;
};

}  // namespace torvek
