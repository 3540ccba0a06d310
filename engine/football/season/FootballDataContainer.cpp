/*
 * Builds the shared objects of the football career on first request and keeps them for later
 * calls, and decides whether a loaded game can be taken up again.
 */
#include "engine/football/season/FootballDataContainer.h"

#include <utility>

#include "engine/core/league/SportStoreMembers.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"
#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/ProcessWide.h"

namespace torvek {

template class SportStore<FootballSeason, FootballGame>;

FootballDataContainer& FootballDataContainer::Instance() {
    return ProcessWide<FootballDataContainer>();
}

// Without a season the game plays on with the teams that were saved in it. Another sport's game throws.
bool FootballDataContainer::Resume(serial::Record& game) {
    auto& loaded = dynamic_cast<FootballGame&>(game);
    const auto league = GetSeason();
    return league ? league->ResumeGame(loaded) : loaded.homeTeam && loaded.visitorTeam;
}

const FootballRostersByCity& FootballDataContainer::getExistingPlayers() {
    // Read on the first call and again after ResetExistingPlayers, which destroys the table; a
    // reference obtained before a reset must not be used after it.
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
        // Init runs before the member is set: if it throws, fieldPersonaEngine stays empty and the
        // next call makes a new engine instead of handing out a half-prepared one.
        Require(engine, "football commentator").Init();
        fieldPersonaEngine = std::move(engine);
    }
    return *fieldPersonaEngine;
}

}  // namespace torvek
