/*
 * Keeps the process-wide basketball state, loading the known players on first use and accepting
 * one commentary engine.
 */
#include "engine/basketball/season/BasketballDataContainer.h"

#include <utility>

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/league/SportStoreMembers.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"

namespace torvek {

template class SportStore<BasketballSeason, BasketballGame>;

BasketballDataContainer& BasketballDataContainer::Instance() {
    return ProcessWide<BasketballDataContainer>();
}

// Without a season to check against, the game is accepted as it is. With one, a game of another
// type throws std::bad_cast.
bool BasketballDataContainer::Resume(serial::Record& game) {
    const auto league = GetSeason();
    return !league || league->ResumeGame(dynamic_cast<BasketballGame&>(game));
}

// The reference points into the optional, so ResetExistingPlayers invalidates it and the next call
// reads the resource again.
BasketballDataContainer::ExistingPlayers& BasketballDataContainer::getExistingPlayers() {
    if (!listExistingPlayers) listExistingPlayers = JsonConverter::FromResFile<ExistingPlayers>("Data/players");
    return *listExistingPlayers;
}

void BasketballDataContainer::InitFieldPersonaEngine(std::shared_ptr<IOnCourtPersonaEngine> engine,
                                                     const PersonaCourtSamples* samples) {
    if (fieldPersonaEngine || !engine || !samples) return;
    // The engine is stored only after Init returns, so one whose Init throws is not kept.
    engine->Init(*samples);
    fieldPersonaEngine = std::move(engine);
}

}  // namespace torvek
