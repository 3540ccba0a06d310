/*
 * Gives the process its one store of live baseball objects and reads the ready-made players from
 * resources when they are first asked for.
 */
#include "engine/baseball/season/BaseballDataContainer.h"

#include <utility>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/league/SportStoreMembers.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"

namespace torvek {

template class SportStore<BaseballSeason, BaseballGame>;

BaseballDataContainer& BaseballDataContainer::Instance() {
    return ProcessWide<BaseballDataContainer>();
}

// Without a season there is nothing to resume and the answer is true. A game of another sport
// makes the cast throw.
bool BaseballDataContainer::Resume(serial::Record& game) {
    const auto league = GetSeason();
    return !league || league->ResumeGame(dynamic_cast<BaseballGame&>(game));
}

// The reference is good only until ResetExistingBatters drops the table.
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
