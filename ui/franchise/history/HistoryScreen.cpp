/*
 * Loads the stored season history and draws one cell per season, in the order in which the list
 * arrives. Each cell compares the champion's id with the coach's team and looks the champion up in
 * the current season for its name, logo and colour. The list and its cells are rebuilt on a fresh
 * visit and left alone on the way back.
 */
#include "ui/franchise/history/HistoryScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketHistory.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/kit/theme/Theme.h"

namespace torvek {

REGISTER_SCREEN(HistoryScreen, "Clubhouse/HistoryScreen");

void HistoryCell::SetHistory(const BasketHistory& history, const BasketballSeason& season,
                             const std::string& coachTeamId) {
    YearTitle.SetText(GetString("history_year_formatter", history.Year));
    // Comparing ids needs no team object, so the coach's result is settled before the lookup
    // below, which may find nothing.
    const bool hasCoachWon = history.ChampionId == coachTeamId;
    CoachRun.SetVisible(hasCoachWon || history.DidCoachMadePlayoffs);
    // A title takes precedence over a playoff run: a season with both shows only the title, in
    // gold. With neither, the label is hidden and its text does not matter.
    CoachRun.SetText(GetString(hasCoachWon ? "history_coach_won_title" : "history_coach_made_playoffs"));
    CoachRun.SetColor(hasCoachWon ? Theme::gold() : QColor());
    const auto champion = season.getTeamById(history.ChampionId);
    // A champion that has since left the league is remembered by its id only.
    if (!champion) {
        ChampionTeamLogo.SetVisible(false);
        ChampionTeamName.SetText(GetString("history_champion_unknown"));
        // The lines below dereference champion, so an unknown one has to end here.
        return;
    }
    ChampionTeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(champion->logo));
    ChampionTeamName.SetText(champion->teamCompleteName());
    const QColor color = ColorUtils::ParseColor(champion->color);
    ChampionTeamName.SetColor(color.isValid() ? ColorUtils::Legible(color) : QColor(0, 0, 0, 0));
}

std::string_view HistoryScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_HISTORY;
}

void HistoryScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;

    ListHistory = DataContainer::Instance().GetSeasonHistory<BasketHistory>();
    Content.Clear();
    for (const auto& history : ListHistory) Content.Add<HistoryCell>().SetHistory(*history, *season, coachTeam->id);
}

}  // namespace torvek

#include "moc_HistoryScreen.cpp"
