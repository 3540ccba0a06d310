/*
 * Ranks the season's players by the statistic picked in a dropdown and lists the first MAX_PLAYERS
 * of them. One table, STATISTICS, gives both the dropdown's options and the ranking to draw, so
 * its order is what ties an option to its statistic. OnNavigateTo fills the options and then
 * draws; UpdateTabIndex draws again from the same season and scrolls back to the top.
 */
#include "ui/shell/rankings/RankingsScreen.h"

#include <array>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

constexpr int LAST_DAY_WITHOUT_MINIMUM = 10;

struct Statistic {
    std::string_view titleKey;
    double (BasketballPlayer::*value)() const;
    int BasketballPlayer::*attempts = nullptr;  // of a percentage, which takes one a day to qualify
};

constexpr std::array<Statistic, 7> STATISTICS{{
    {"stats_points", &BasketballPlayer::GetSeasonPtsPerGame},
    {"stats_shooting", &BasketballPlayer::GetSeasonFieldGoalPercentage, &BasketballPlayer::SeasonFieldGoalsAttempts},
    {"stats_threes", &BasketballPlayer::Get3SeasonFieldGoalPercentage, &BasketballPlayer::Season3FieldGoalsAttempts},
    {"stats_rebounds", &BasketballPlayer::GetSeasonReboundsPerGame},
    {"stats_assists", &BasketballPlayer::GetSeasonAssistsPerGame},
    {"stats_steals", &BasketballPlayer::GetSeasonStealsPerGame},
    {"stats_blocks", &BasketballPlayer::GetSeasonBlocksPerGame},
}};

BasketballPlayerList SortListPlayers(const BasketballSeason& season, const Statistic& statistic) {
    const int day = season.currentDay;
    const auto qualified = ListExtensions::Where(season.GetAllListPlayers(), [&](const auto& player) {
        // Through day 10 everyone counts; after that a player needs more games than half the days,
        // rounded down. On day 21 the half is 10, so 11 games are the least that will do.
        const bool playsEnough = day <= LAST_DAY_WITHOUT_MINIMUM || player->seasonGames > day / 2;
        // The attempts are season totals set against the day: on day 30, a shooter with 29
        // attempts is left out of a percentage. Statistics without an attempts member skip this
        // test.
        return playsEnough && (!statistic.attempts || std::invoke(statistic.attempts, player) >= day);
    });
    return ListExtensions::OrderByDescending(qualified, statistic.value);
}

}  // namespace

REGISTER_SCREEN(RankingsScreen, "RankingsScreen");

std::string_view RankingsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::EVENT_RANKINGS;
}

void RankingsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    std::vector<std::string> titles;
    for (const Statistic& statistic : STATISTICS) titles.push_back(GetString(statistic.titleKey));
    SelectedTabIndex.SetOptions(titles);
    UpdateUi();
}

void RankingsScreen::UpdateTabIndex() {
    UpdateUi();
    Content.ScrollToTop();
}

void RankingsScreen::UpdateUi() {
    // The index must lie within the table, or at() throws.
    const Statistic& statistic = STATISTICS.at(SelectedTabIndex.Value());
    Content.Clear();
    for (const auto& player : ListExtensions::Take(SortListPlayers(*season, statistic), MAX_PLAYERS)) {
        const auto team = season->GetPlayerTeamById(player->id);
        auto& cell = Content.Add<RankingCell>();
        // The cell has been added already, so the count is its rank, starting at 1. Players with
        // equal values still get different ranks.
        cell.Rank.SetText(Content.Count());
        cell.PlayerName.SetText(player->name);
        cell.PlayerName.SetColor(ColorUtils::Legible(ColorUtils::ParseColor(Require(team, "a player's team").color)));
        cell.TeamName.SetText(team->ToString());
        cell.TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team->logo));
        cell.CellBackground.SetVisible(team == coachTeam);
        // Having an attempts member also marks a statistic as a percentage here, which is shown
        // with two decimals instead of one.
        cell.StatsLabel.SetText(StringExtensions::format(statistic.attempts ? "{0:0.00}" : "{0:0.0}",
                                                         std::invoke(statistic.value, player)));
        // Team and player are captured by value, because the loop's own variables are gone by the
        // time of a tap.
        cell.onClick = [this, team, player] { SeePlayerDetails(team.get(), player.get()); };
    }
}

}  // namespace torvek

#include "moc_RankingsScreen.cpp"
