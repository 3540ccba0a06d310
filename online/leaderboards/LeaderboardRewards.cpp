/*
 * Finds a leaderboard reward in the inventory, has the service consume it and gives it to the
 * coach's team. Everything that can rule an item out by its data is checked before consumption,
 * because afterwards the item is gone. The grant itself changes the career in memory, once no
 * worker holds it, and a single save at the end covers both kinds of reward.
 */
#include "online/leaderboards/LeaderboardRewards.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "online/BackendService.h"
#include "online/models/BackendItem.h"
#include "online/models/ServerReply.h"
#include "platform/CareerLoan.h"
#include "platform/Log.h"

namespace torvek::LeaderboardRewards {

namespace {

constexpr char ANALYTICS_SOURCE[] = "leaderboards";

// Missing and unreadable data both give nullopt, which the caller treats by item class: a training
// item then pays 0 points and is refused, while a player item gives a random legend.
std::optional<BackendItem> CustomDataOf(const hosted::CatalogItem& definition) {
    if (definition.customData.empty()) return std::nullopt;
    try {
        return JsonConverter::FromJson<BackendItem>(definition.customData);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        return std::nullopt;
    }
}

std::shared_ptr<BasketballPlayer> FindLegend(const std::string& wantedId) {
    auto& existing = BasketballDataContainer::Instance().getExistingPlayers();
    const auto found = existing.find(SportsTeam::FREE_AGENTS_NAME);
    // The list must not be empty, as the sample taken below is dereferenced at once.
    if (found == existing.end() || found->second.empty()) return nullptr;
    const auto& legends = found->second;
    // An empty id means any legend, so one is drawn at random. An id that is given but not found
    // yields null, never a substitute.
    const std::string id = wantedId.empty() ? ListExtensions::Sample(legends)->uniqueId : wantedId;
    const auto legend = std::ranges::find_if(legends, [&](const auto& player) { return player->uniqueId == id; });
    return legend != legends.end() ? *legend : nullptr;
}

// Picks a random team other than the coach's and lets the engine choose the legend, as no player
// is passed. Without another team, nothing happens.
void GiveAnotherTeamALegend(const BasketballSeason& season, const SportsTeam& coachTeam) {
    const auto others =
        ListExtensions::Where(season.Teams(), [&](const auto& team) { return team->id != coachTeam.id; });
    if (const auto team = ListExtensions::Sample(others)) TorvekEngine::AddLegendaryPlayerToTeam(*team);
}

}  // namespace

std::optional<hosted::ItemInstance> FirstReward(const hosted::InventoryResult& inventory) {
    const auto found = std::ranges::find_if(inventory.inventory, [](const hosted::ItemInstance& item) {
        return item.itemClass == BackendService::ITEM_CLASS_TRAINING ||
               item.itemClass == BackendService::ITEM_CLASS_PLAYER;
    });
    if (found == inventory.inventory.end()) return std::nullopt;
    return *found;
}

// The arguments are held by value, so the season and the team stay alive through the waits even if
// the caller lets go of them. The definition must be the one that belongs to the item; this is not
// checked.
Task<Grant> ConsumeAndGrant(hosted::ItemInstance item, hosted::CatalogItem definition,
                            std::shared_ptr<BasketballSeason> season, std::shared_ptr<BasketballTeam> coachTeam) {
    const auto custom = CustomDataOf(definition);
    const bool isTraining = item.itemClass == BackendService::ITEM_CLASS_TRAINING;
    const int points = custom ? custom->points : 0;
    // With the limit at 50,000, the values 0 and 50,001 are refused, and 1 and 50,000 pass. Points
    // in a player item are ignored.
    if (isTraining && (points < 1 || points > MOST_REWARD_POINTS)) {
        Logger::Log(fmt::format("The reward item {} pays {} training points, which no reward does: it is left as it is",
                                StringExtensions::Displayable(definition.itemId, ServerReply::NAME_LENGTH), points));
        co_return Grant{.isRefused = true};
    }

    auto consuming = BackendService::Instance().ConsumeItem(item);
    const bool isConsumed = co_await consuming;
    Grant grant{.isConsumed = isConsumed};
    // Nothing in the career has been changed so far, so there is nothing to undo or save.
    if (!isConsumed) co_return grant;
    // The server has consumed it: it is granted once no worker holds the career (the reply waited for that too).
    co_await CareerAtHome();

    if (isTraining) {
        grant.trainingPoints = points;
        coachTeam->AddTrainingPoints(grant.trainingPoints);
        DataContainer::Instance().GetAnalyticsSender().OnTrainingPointsEarned(grant.trainingPoints, ANALYTICS_SOURCE);
    } else {
        const auto legend = FindLegend(custom ? custom->PlayerId : std::string());
        // The result then has isConsumed set and no legend, which is how a caller can tell this
        // case. The career is unchanged, so the save is skipped.
        if (!legend) co_return grant;
        grant.legend = TorvekEngine::AddLegendaryPlayerToTeam(*coachTeam, legend);
        GiveAnotherTeamALegend(*season, *coachTeam);
    }
    // Runs after the reward is in memory, so an exception from the save reaches the caller with
    // the item consumed and the reward already given.
    auto saving = TorvekEngine::SaveSeasonAndPlayerAsync(*season, true);
    co_await saving;
    co_return grant;
}

}  // namespace torvek::LeaderboardRewards
