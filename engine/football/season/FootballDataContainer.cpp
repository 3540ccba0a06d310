#include "engine/football/season/FootballDataContainer.h"

#include <utility>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"
#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/ProcessWide.h"

namespace torvek {

FootballDataContainer& FootballDataContainer::Instance() {
    return ProcessWide<FootballDataContainer>();
}

std::shared_ptr<FootballSeason> FootballDataContainer::GetSeason() {
    return LoadSeasonOf<FootballSeason>();
}

void FootballDataContainer::SaveSeason(std::shared_ptr<FootballSeason> season, bool saveGameDays) {
    LoadGameSave(std::move(season));
    SaveSeason(saveGameDays);
}

void FootballDataContainer::LoadGameSave(std::shared_ptr<FootballSeason> season) {
    SetSeason(std::move(season));
}

std::shared_ptr<FootballGame> FootballDataContainer::GetCurrentGame() {
    return As<FootballGame>(LoadGame());
}

void FootballDataContainer::SaveCurrentGame(std::shared_ptr<FootballGame> game) {
    SaveGame(std::move(game));
}

// Without a season the game plays on with the teams that were saved in it. Another sport's game throws.
bool FootballDataContainer::Resume(serial::Record& game) {
    auto& loaded = dynamic_cast<FootballGame&>(game);
    const auto league = GetSeason();
    return league ? league->ResumeGame(loaded) : loaded.homeTeam && loaded.visitorTeam;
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
