#include "engine/football/season/FootballDataContainer.h"

#include <utility>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"
#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/football/match/FootballGame.h"
#include "platform/ProcessWide.h"

namespace torvek {

FootballDataContainer& FootballDataContainer::Instance() {
    return ProcessWide<FootballDataContainer>();
}

std::shared_ptr<FootballGame> FootballDataContainer::GetCurrentGame() {
    return As<FootballGame>(LoadGame());
}

void FootballDataContainer::SaveCurrentGame(std::shared_ptr<FootballGame> game) {
    SaveGame(std::move(game));
}

// A loaded game plays on with the teams that were saved in it. Another sport's game throws.
bool FootballDataContainer::Resume(serial::Record& game) {
    const auto& loaded = dynamic_cast<const FootballGame&>(game);
    return loaded.homeTeam && loaded.visitorTeam;
}

const FootballRostersByCity& FootballDataContainer::getExistingPlayers() {
    if (!listExistingPlayers) listExistingPlayers = JsonConverter::FromResFile<FootballRostersByCity>("Data/players");
    return *listExistingPlayers;
}

const FootballGameStrategies& FootballDataContainer::getGameStrategies() {
    if (!listGameStrategies) listGameStrategies = FootballGameStrategies::Load();
    return *listGameStrategies;
}

IFootballOnFieldPersonaEngine& FootballDataContainer::GetOnFieldPersonaEngine() {
    if (!fieldPersonaEngine) {
        auto engine = makeFieldPersonaEngine ? makeFieldPersonaEngine() : nullptr;
        Require(engine, "football commentator").Init();
        fieldPersonaEngine = std::move(engine);
    }
    return *fieldPersonaEngine;
}

}  // namespace torvek
