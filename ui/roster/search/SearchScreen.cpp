/*
 * Searches the league's players or the free agents by name, position and level, sorts them and
 * lists the first of them. OnNavigateTo fills the choices, OnSearchClick runs FindPlayers and
 * updates the count, then the list if asked to, and a click on a result opens the player's
 * details. The choices are read back by index, so the order of their options and of the sort table
 * is part of the logic.
 */
#include "ui/roster/search/SearchScreen.h"

#include <array>

#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

using namespace BasketballRatingHelper;

struct SortOrder {
    std::string_view labelKey;
    std::function<double(const BasketballPlayer&)> key;  // the highest comes first; none for the order of names
};

// The place in this table is the value of SortChoice, as the options are made from it in the same
// order. Since the highest key comes first, position and age are negated: ages 19 and 34 become
// -19 and -34, and the younger leads.
const std::array<SortOrder, 12> SORT_ORDERS{{
    {"search_sort_name", nullptr},
    {"search_sort_position", [](const BasketballPlayer& player) { return -player.Position; }},
    {"search_sort_age", [](const BasketballPlayer& player) { return -player.age; }},
    {"search_sort_salary",
     [](const BasketballPlayer& player) {
         // A player without a contract is ranked by his price instead, so both kinds can stand in
         // one list.
         return player.currentContract ? player.currentContract->money : player.GetPlayerPrice();
     }},
    {"search_sort_shooting", GetShootingRating},
    {"search_sort_threes", Get3PtsShootingRating},
    {"search_sort_rebounds", GetReboundsRating},
    {"search_sort_passing", GetPassingRating},
    {"search_sort_defense", GetDefenseRating},
    {"search_sort_season_points", &BasketballPlayer::GetSeasonPtsPerGame},
    {"search_sort_season_rebounds", &BasketballPlayer::GetSeasonReboundsPerGame},
    {"search_sort_season_assists", &BasketballPlayer::GetSeasonAssistsPerGame},
}};

}  // namespace

REGISTER_SCREEN(SearchScreen, "Clubhouse/SearchScreen");

std::string_view SearchScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_SEARCH;
}

void SearchScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back leaves the choices alone, so the coach finds his search as he set it.
    if (!fromBack) {
        const auto withAny = [](std::vector<std::string> options) {
            // The added first option moves the others up by one, which FindPlayers takes off
            // again.
            options.insert(options.begin(), GetString("search_any"));
            return options;
        };
        std::vector<std::string> orders;
        for (const SortOrder& order : SORT_ORDERS) orders.push_back(GetString(order.labelKey));
        SortChoice.SetOptions(orders);
        PositionChoice.SetOptions(withAny(GetStringArray("player_positions_acronyms")));
        LevelChoice.SetOptions(withAny(GetStringArray("player_level")));
        SortForFreeAgentsToggle.SetOn(args.As<SearchArgs>() && args.As<SearchArgs>()->IsFreeAgents);
    }
    // Runs on a return too, so the results reflect what has happened to the players since; the
    // list is rebuilt only if it was open.
    OnSearchClick(ResultsLayout.IsShown());
}

BasketballPlayerList SearchScreen::FindPlayers() const {
    const std::string prefix = FilterField.Text();
    // Choice 0 becomes -1, which accepts any position; choice 1 becomes 0, the first one. The text
    // arrays must therefore follow the numbering of Position and playerLevel.
    const int position = PositionChoice.Value() - 1;
    const int level = LevelChoice.Value() - 1;
    const BasketballPlayerList listAllPlayers =
        SortForFreeAgentsToggle.IsOn() ? season->GetFreeAgentsTeam()->ListPlayers : season->GetAllListPlayers();
    const auto matches = ListExtensions::Where(listAllPlayers, [&](const auto& player) {
        // The prefix is matched with regard to case, and an empty field lets all names through.
        return player->name.starts_with(prefix) && (position < 0 || player->Position == position) &&
               (level < 0 || player->playerLevel == level);
    });

    const auto& key = SORT_ORDERS.at(SortChoice.Value()).key;
    // An empty key marks the order by name, which runs upward while the others run downward.
    if (!key) return ListExtensions::OrderBy(matches, &BasketballPlayer::name);
    return ListExtensions::OrderByDescending(matches, [&](const auto& player) { return key(*player); });
}

void SearchScreen::OnSearchClick(bool displayResults) {
    const BasketballPlayerList matches = FindPlayers();
    const BasketballPlayerList shown = ListExtensions::Take(matches, PLAYERS_TO_DISPLAY_COUNT);
    // With a limit of 50, 73 matches read "50+" and exactly 50 read "50".
    const std::string count = std::to_string(shown.size()) + (matches.size() > shown.size() ? "+" : "");
    ResultsCountLabel.SetText(GetString("search_results_count", count));
    ResultsCountLabel.SetOpacity(matches.empty() ? 0.5 : 1);
    // Without the list, a search still renews the count, so the coach sees how many players his
    // filters leave.
    if (!displayResults) return;

    // The header and the cells get the same choice, so the titles match the figures below them.
    const StatsDisplay statsDisplay = StatsHeader::FavoriteOf(*playerProfile);
    Header.SetDisplay(statsDisplay);
    Content.Clear();
    for (const auto& player : shown) {
        auto& cell = Content.Add<LineupCell>();
        cell.SetPlayer(*player, ColorUtils::ParseColor(coachTeam->color), true, statsDisplay);
        cell.MarkPendingOffer(*player, *coachTeam);
        // Copies the id, because the click comes after this method and its lists are gone.
        cell.onClick = [this, id = player->id] { SelectPlayer(id); };
    }
    // Checked before Show, which would make it always false. A list already open keeps its place
    // when it is refreshed.
    if (!ResultsLayout.IsShown()) Content.ScrollToTop();
    ResultsLayout.Show();
}

void SearchScreen::OnStatsDisplayClick() {
    StatsHeader::PickDisplay(&StatsDisplayPopup);
}

// No team means a free agent: the free agents' team lends its id, and the third argument tells the
// details screen to look there.
void SearchScreen::SelectPlayer(const std::string& playerId) {
    const auto team = season->GetPlayerTeamById(playerId);
    const std::string teamId = (team ? team : season->GetFreeAgentsTeam())->id;
    LoadScreen("PlayerDetailsScreen", PlayerDetailsArgs{teamId, playerId, team == nullptr});
}

}  // namespace torvek

#include "moc_SearchScreen.cpp"
