/*
 * Gives shortcuts that change the career of the screen hosting the menu. Those that skip days go
 * through advanceXDaysInSeason, which shows the cover, awaits AdvanceXDays and then closes the
 * menu. The others act on the career at once and leave the menu open.
 */
#include "ui/shell/season/DevMenu.h"

#include <algorithm>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

constexpr int TRAINING_POINTS_GIFT = 500;

}  // namespace

Task<> DevMenu::AdvanceXDays(std::shared_ptr<Season> season, int days) {
    const int limit = season->isPreseason ? BasketballSeason::PRESEASON_LENGTH : season->daysInSeason();
    // Days count from 0, hence the - 1. With a limit of 82 and a current day of 75, a request for
    // 10 is cut to 6, which leads to day 81, the last. A count of zero or less plays nothing, but
    // the save below still runs.
    days = season->isOffseason ? 0 : std::min(days, limit - season->currentDay - 1);

    const auto silentSender = std::make_shared<AnalyticsSender>();  // never initialised, so it reports nothing
    for (int day = 0; day < days; ++day) {
        auto finishing = TorvekEngine::FinishGameDay(season, silentSender, false);
        co_await finishing;
    }
    co_await TorvekEngine::SaveSeasonAndPlayerAsync(*season, true);
}

void DevMenu::advanceXDaysInSeason(int days) {
    Waiting.Show();
    // An exception stops here, so the menu closes even then. One thrown while days are being
    // played skips the save at the end of AdvanceXDays.
    try {
        auto advance = AdvanceXDays(Career().season, days);
        co_await advance;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    OnCloseClick();
}

void DevMenu::OnAdvanceToDraftClick() {
    const Season& season = *Career().season;
    // From the draft day on, the difference is zero or negative, and no day is played.
    advanceXDaysInSeason(season.draftDay() - season.currentDay);
}

void DevMenu::OnAdvanceToPlayoffsClick() {
    // Asks for a whole season's worth and leaves it to AdvanceXDays to cut that down to the days
    // left.
    advanceXDaysInSeason(Career().season->daysInSeason());
}

void DevMenu::OnAddTrainingPoints() {
    Career().coachTeam->AddTrainingPoints(TRAINING_POINTS_GIFT);
}

void DevMenu::TakeOwnershipOfBestTeam() {
    const AbstractPlayerScreen& career = Career();
    const auto byWins = ListExtensions::OrderByDescending(career.season->ListTeamsStats, &SportsTeamStats::wins);
    career.playerProfile->TeamId = byWins.at(0)->teamId;
    TorvekEngine::SaveSeasonAndPlayerAsync(*career.season, true);
}

void DevMenu::ResetChallenges() {
    ChallengesEngine::GetInstance().ResetChallenges();
}

// Anything may have changed, even the coach's team, so the hub starts afresh.
void DevMenu::OnCloseClick() {
    HostScreen().Manager().ReplaceAll("NextGameScreen");
}

AbstractPlayerScreen& DevMenu::Career() {
    // A cast to a reference throws std::bad_cast if the host is some other kind of screen.
    return dynamic_cast<AbstractPlayerScreen&>(HostScreen());
}

}  // namespace torvek

#include "moc_DevMenu.cpp"
