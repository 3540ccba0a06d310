#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/league/SportStore.h"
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
class BasketballDataContainer final : public SportStore<BasketballSeason, BasketballGame> {
public:
    // By city; the legends are under "Free Agents".
    using ExistingPlayers = OrderedMap<std::string, std::vector<std::shared_ptr<BasketballPlayer>>>;

    static BasketballDataContainer& Instance();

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
