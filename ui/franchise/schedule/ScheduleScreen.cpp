/*
 * Shows the games of one schedule day at a time and steps between days. Opening the screen and
 * both buttons go through ShowDay, which keeps the index in range. Coming back leaves the chosen
 * day in place.
 */
#include "ui/franchise/schedule/ScheduleScreen.h"

#include <algorithm>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/shell/season/SeasonCells.h"

namespace torvek {

REGISTER_SCREEN(ScheduleScreen, "Clubhouse/ScheduleScreen");

std::string_view ScheduleScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::EVENT_SCHEDULE;
}

void ScheduleScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) ShowDay(season->currentDay - 1);
}

void ScheduleScreen::ShowDay(int day) {
    const int lastDay = static_cast<int>(season->listGamedaysIds.size()) - 1;
    // With 10 days, a request for 10 becomes 9 and -1 becomes 0. An empty schedule has a lastDay
    // of -1, which still yields 0 and disables both buttons. The index counts from 0, the label
    // from 1.
    currentDay = std::max(0, std::min(day, lastDay));
    CurrentDayLabel.SetText(lastDay < 0 ? GetString("offseason") : GetString("schedule_day", currentDay + 1));
    PreviousDayButton.SetEnabled(currentDay > 0);
    NextDayButton.SetEnabled(currentDay < lastDay);
    ScoreboardCell::ListGames(Content, *this, currentDay);
}

}  // namespace torvek

#include "moc_ScheduleScreen.cpp"
