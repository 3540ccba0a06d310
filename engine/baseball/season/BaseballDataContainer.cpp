#include "engine/baseball/season/BaseballDataContainer.h"

#include <utility>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"

namespace torvek {

BaseballDataContainer& BaseballDataContainer::Instance() {
    return ProcessWide<BaseballDataContainer>();
}

std::shared_ptr<BaseballSeason> BaseballDataContainer::GetSeason() {
    return LoadSeasonOf<BaseballSeason>();
}

void BaseballDataContainer::SaveSeason(std::shared_ptr<BaseballSeason> season, bool saveGameDays) {
    LoadGameSave(std::move(season));
    SaveSeason(saveGameDays);
}

void BaseballDataContainer::LoadGameSave(std::shared_ptr<BaseballSeason> season) {
    SetSeason(std::move(season));
}

std::shared_ptr<BaseballGame> BaseballDataContainer::GetCurrentGame() {
    return As<BaseballGame>(LoadGame());
}

void BaseballDataContainer::SaveCurrentGame(std::shared_ptr<BaseballGame> game) {
    SaveGame(std::move(game));
}

bool BaseballDataContainer::Resume(serial::Record& game) {
    const auto league = GetSeason();
    return !league || league->ResumeGame(dynamic_cast<BaseballGame&>(game));
}

const BaseballBattersByCity& BaseballDataContainer::getExistingBatters() {
    if (!listExistingBatters) listExistingBatters = JsonConverter::FromResFile<BaseballBattersByCity>("Data/batters");
    return *listExistingBatters;
}

const BaseballPitchersByCity& BaseballDataContainer::getExistingPitchers() {
    if (!listExistingPitchers)
        listExistingPitchers = JsonConverter::FromResFile<BaseballPitchersByCity>("Data/pitchers");
    return *listExistingPitchers;
}

}  // namespace torvek
