#pragma once

#include <string>
#include <vector>

#include "online/models/LiveEvent.h"
#include "online/wire/HostedProtocol.h"
#include "server/ServerSettings.h"

// What the operators of the services would have written: the catalog of reward items and the live event of each week.
namespace torvek::standin::Content {

inline constexpr char ITEM_TRAINING_SMALL[] = "training_small";
inline constexpr char ITEM_TRAINING_LARGE[] = "training_large";
inline constexpr char LEGEND_ITEM_PREFIX[] = "legend_item_";

// Training packs, then one item for each legend that ships with the game. Read from the shipped files at each call.
std::vector<hosted::CatalogItem> ReadCatalog();

// The ids of the legend items of a catalog.
std::vector<std::string> LegendItemIds(const std::vector<hosted::CatalogItem>& catalog);

// Always one running: it is the week's, and ends with it.
LiveEvent WeeklyLiveEvent(int week, const ServerSettings& settings);

// The title of the week's tournament and the battle pass's line, which name the week as a player counts it: by its
// week of the year.
std::string TournamentTitle(int week);
std::string BattlePassMessage(int week);

}  // namespace torvek::standin::Content
