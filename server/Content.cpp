/*
 * Builds the reward catalog and the weekly texts from constant tables and one shipped JSON file.
 * ReadCatalog tags legend items with the class "player", and LegendItemIds later picks them out by
 * that same tag, so the two must agree on it. The weekly functions work from the week number
 * alone, plus the settings for the event's energy, so the same input gives the same event again
 * without anything being stored.
 */
#include "server/Content.h"

#include <array>

#include "engine/core/persistence/JsonConverter.h"
#include "online/models/BackendItem.h"
#include "online/models/MpTournament.h"
#include "platform/Files.h"
#include "platform/OrderedMap.h"
#include "platform/Resources.h"
#include "platform/serial/Visitor.h"
#include "server/Rules.h"

namespace torvek::standin::Content {
namespace {

// Paired by index with the ids and names in ReadCatalog: 25 points go to the small pack, 60 to the
// large one.
constexpr std::array<int, 2> TRAINING_PACKS = {25, 60};

struct Legend {
    // The quoted names are the keys looked up in the JSON, so they must match the shipped file.
    void Fields(serial::Visitor& field) {
        field("uniqueId", uniqueId);
        field("name", name);
    }

    std::string uniqueId;
    std::string name;
};

// Only the legends of "Data/players" matter here, by the name of their group.
using RostersByCity = OrderedMap<std::string, std::vector<Legend>>;
constexpr char LEGENDS_GROUP[] = "Free Agents";
constexpr char LEGENDS_FILE[] = "basketball/Data/players.json";

struct EventTheme {
    const char* name;
    const char* description;
    const char* reward;
    const char* color;
};

// The order is the rotation. Adding, removing or moving an entry changes which theme a given week
// gets, the current week included.
constexpr std::array<EventTheme, 4> THEMES = {{
    {"Harbor Lights Classic", "Win on the road under the harbor lights.", "A legend for the top ten", "#2f9be0"},
    {"Midnight Run", "Late games, loud crowds, big swings.", "Training packs for the top twenty", "#7b5cff"},
    {"Desert Heat Invitational", "Fast pace and no mercy in the paint.", "A legend for the top five", "#f0642d"},
    {"Northern Ice Cup", "Defense wins the cold nights.", "Training packs for every finisher", "#3fc6d0"},
}};

constexpr int EVENT_WIN_POINTS = 12;
constexpr int EVENT_LOSS_POINTS = 4;

}  // namespace

std::vector<hosted::CatalogItem> ReadCatalog() {
    std::vector<hosted::CatalogItem> items;
    const std::array<std::string, 2> ids = {ITEM_TRAINING_SMALL, ITEM_TRAINING_LARGE};
    const std::array<std::string, 2> names = {"Training pack", "Big training pack"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        BackendItem grant;
        grant.points = TRAINING_PACKS[i];
        items.push_back({ids[i], "training", names[i], serial::ToJson(grant)});
    }

    // The basketball file whatever sport a game in the same process plays: the legends are basketball's.
    const auto rosters = JsonConverter::FromJson<RostersByCity>(Files::Read(Resources::Root() / LEGENDS_FILE));
    const auto legends = rosters.find(LEGENDS_GROUP);
    // Without the group the catalog is still usable: it holds the two training packs alone.
    if (legends == rosters.end()) return items;
    for (const Legend& legend : legends->second) {
        // With an empty id the item's own id would be the bare prefix, and its grant would name no
        // player.
        if (legend.uniqueId.empty()) continue;
        BackendItem grant;
        grant.PlayerId = legend.uniqueId;
        items.push_back({LEGEND_ITEM_PREFIX + legend.uniqueId, "player", legend.name, serial::ToJson(grant)});
    }
    return items;
}

std::vector<std::string> LegendItemIds(const std::vector<hosted::CatalogItem>& catalog) {
    std::vector<std::string> ids;
    for (const auto& item : catalog) {
        if (item.itemClass == "player") ids.push_back(item.itemId);
    }
    return ids;
}

LiveEvent WeeklyLiveEvent(int week, const ServerSettings& settings) {
    // Themes repeat every four weeks: week 5 gives 5 % 4 = 1, "Midnight Run". The cast keeps the
    // index in range even for a negative week.
    const EventTheme& theme = THEMES[static_cast<std::size_t>(week) % THEMES.size()];
    LiveEvent event;
    event.Id = "event-week-" + std::to_string(week);
    event.Name = theme.name;
    event.Description = theme.description;
    event.RewardLabel = theme.reward;
    event.PointsLabel = "Event points";
    event.Color = theme.color;
    event.MaxEnergy = settings.liveEventEnergy.maximum;
    event.endDateTs = Rules::WeekEnd(week) / 1000;
    event.WinPointsBonus = EVENT_WIN_POINTS;
    event.LossPointsBonus = EVENT_LOSS_POINTS;
    event.IsEnabled = true;
    return event;
}

std::string TournamentTitle(int week) {
    // The running week number is turned into a week of the year through the week's start, as in
    // BattlePassMessage, so both texts show the same number.
    return "Franchise Cup, week " + std::to_string(WeekOfTheYear(Rules::WeekStart(week)));
}

std::string BattlePassMessage(int week) {
    return "Week " + std::to_string(WeekOfTheYear(Rules::WeekStart(week))) + ": every game counts until Monday";
}

}  // namespace torvek::standin::Content
