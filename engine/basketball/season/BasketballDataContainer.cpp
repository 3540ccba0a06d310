#include "engine/basketball/season/BasketballDataContainer.h"

#include <utility>

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"

namespace torvek {

BasketballDataContainer& BasketballDataContainer::Instance() {
    return ProcessWide<BasketballDataContainer>();
}

std::shared_ptr<BasketballSeason> BasketballDataContainer::GetSeason() {
    return LoadSeasonOf<BasketballSeason>();
}

void BasketballDataContainer::SaveSeason(std::shared_ptr<BasketballSeason> season, bool saveGameDays) {
    LoadGameSave(std::move(season));
    SaveSeason(saveGameDays);
}

void BasketballDataContainer::LoadGameSave(std::shared_ptr<BasketballSeason> season) {
    SetSeason(std::move(season));
}

std::shared_ptr<BasketballGame> BasketballDataContainer::GetCurrentGame() {
    return As<BasketballGame>(LoadGame());
}

void BasketballDataContainer::SaveCurrentGame(std::shared_ptr<BasketballGame> game) {
    SaveGame(std::move(game));
}

bool BasketballDataContainer::Resume(serial::Record& game) {
    const auto league = GetSeason();
    return !league || league->ResumeGame(dynamic_cast<BasketballGame&>(game));
}

BasketballDataContainer::ExistingPlayers& BasketballDataContainer::getExistingPlayers() {
    if (!listExistingPlayers) listExistingPlayers = JsonConverter::FromResFile<ExistingPlayers>("Data/players");
    return *listExistingPlayers;
}

void BasketballDataContainer::InitFieldPersonaEngine(std::shared_ptr<IOnCourtPersonaEngine> engine,
                                                     const PersonaCourtSamples* samples) {
    if (fieldPersonaEngine || !engine || !samples) return;
    engine->Init(*samples);
    fieldPersonaEngine = std::move(engine);
}

}  // namespace torvek
