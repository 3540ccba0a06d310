/*
 * Fills two cards: where the coach's team ranks in each team statistic, and who leads the league
 * in four player statistics. Both are driven by tables, so a new entry brings a new cell without a
 * change to the loops. UpdateUi clears the cards and computes them again from the season each
 * time, keeping no results of its own.
 */
#include "ui/shell/season/SeasonStatsTab.h"

#include "engine/basketball/awards/BasketballStatsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/season/TeamStatistics.h"

namespace torvek {
namespace {

using namespace BasketballStatsEngine;

// The value should be the measure that findLeader ranks by, or the number on show would not be the
// one that made the player the leader.
struct Leadership {
    std::string_view titleKey;
    std::shared_ptr<BasketballPlayer> (*findLeader)(const BasketballSeason&);
    double (BasketballPlayer::*value)() const;
    std::string_view formatKey;
};

constexpr Leadership LEADERSHIPS[] = {
    {"stats_best_scorer", GetBestScorer, &BasketballPlayer::GetSeasonPtsPerGame, "stats_points_value"},
    {"stats_best_shooter", GetBest3Shooter, &BasketballPlayer::Get3SeasonFieldGoalPercentage, "stats_threes_value"},
    {"stats_best_rebounder", GetBestRebounder, &BasketballPlayer::GetSeasonReboundsPerGame, "stats_rebounds_value"},
    {"stats_best_assister", GetBestAssister, &BasketballPlayer::GetSeasonAssistsPerGame, "stats_assists_value"},
};

// The leader is asked for again at the tap: the one on show may have been overtaken since.
void SeeLeader(AbstractPlayerScreen& screen, const Leadership& leadership) {
    const BasketballSeason& season = *screen.season;
    const auto player = leadership.findLeader(season);
    // With no leader at the time of the tap, nothing opens.
    if (!player) return;
    screen.SeePlayerDetails(season.GetPlayerTeamById(player->id).get(), player.get());
}

}  // namespace

void SeasonStatsTab::UpdateUi(AbstractPlayerScreen& screen) {
    const BasketballSeason& season = *screen.season;
    TeamRankingsCard.Clear();
    PlayerRankingsCard.Clear();
    // Before the first day is finished and in the offseason, only the empty view is left, as both
    // cards were cleared above.
    EmptyView.SetVisible(season.currentDay == 0 || season.isOffseason);
    if (EmptyView.IsVisible()) return;

    for (const TeamStatistic& statistic : TEAM_STATISTICS) {
        auto& cell = TeamRankingsCard.Add<TextCell>();
        // The index starts at 0, so a team at the head of the ranking asks for the ordinal of 1.
        cell.Text.SetText(
            Strings::getOrdinalFor(ListExtensions::IndexOf(statistic.rank(season), screen.coachTeam) + 1));
        cell.Detail.SetText(GetString(statistic.titleKey));
    }

    for (const Leadership& leadership : LEADERSHIPS) {
        const auto player = leadership.findLeader(season);
        // A statistic without a leader gets no cell, so the card can hold fewer than four.
        if (!player) continue;
        const auto team = season.GetPlayerTeamById(player->id);
        auto& cell = PlayerRankingsCard.Add<LeaderCell>();
        cell.Title.SetText(GetString(leadership.titleKey));
        cell.Title.SetColor(ColorUtils::Legible(ColorUtils::ParseColor(Require(team, "a leader's team").color)));
        cell.TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team->logo));
        cell.PlayerName.SetText(player->name);
        cell.Stats.SetText(GetString(leadership.formatKey, std::invoke(leadership.value, player)));
        // Holding the entry by reference works because LEADERSHIPS lasts as long as the program;
        // the screen has to outlive the cell.
        cell.onClick = [&screen, &leadership] { SeeLeader(screen, leadership); };
    }
}

}  // namespace torvek

#include "moc_SeasonStatsTab.cpp"
