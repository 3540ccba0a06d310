/*
 * Gives shortcuts for trying out a career: they play days ahead, add training points, hand over
 * the team with the most wins and reset the challenges. Those that need the season or the team
 * take them from the hub through NextGameScreen::Of. Both day buttons go through
 * advanceXDaysInSeason, which covers the hub, awaits AdvanceXDays and then replaces the hub.
 */
#include "ui/shell/hub/DevMenu.h"

#include <algorithm>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "franchise/challenges/ChallengesEngine.h"
#include "ui/shell/hub/NextGameScreen.h"

namespace torvek {
namespace {

constexpr int TRAINING_POINTS_GIFT = 500;

}  // namespace

Task<> DevMenu::AdvanceXDays(std::shared_ptr<Season> season, int days) {
    const int limit = season->isPreseason ? BasketballSeason::PRESEASON_LENGTH : season->daysInSeason();
    // The cap stops one day short of the phase's limit: with a limit of 30 on day 10, a request
    // for 100 becomes 30 - 10 - 1 = 19. Zero or a negative count, as after the draft day, plays no
    // day.
    days = season->isOffseason ? 0 : std::min(days, limit - season->currentDay - 1);

    const auto silentSender = std::make_shared<AnalyticsSender>();  // never initialised, so it reports nothing
    for (int day = 0; day < days; ++day) {
        auto finishing = TorvekEngine::FinishGameDay(season, silentSender, false);
        co_await finishing;
    }
    co_await TorvekEngine::SaveSeasonAndPlayerAsync(*season, true);
}

void DevMenu::advanceXDaysInSeason(int days) {
    NextGameScreen& hub = NextGameScreen::Of(*this);
    hub.LoadingScreen.Show();
    try {
        auto advance = AdvanceXDays(hub.season, days);
        co_await advance;
    } catch (const std::exception& error) {
        // A failure is only logged, so the hub is still replaced below and its cover goes with it.
        Logger::LogException(error);
    }
    OnCloseClick();
}

void DevMenu::OnAdvanceToDraftClick() {
    const Season& season = *NextGameScreen::Of(*this).season;
    advanceXDaysInSeason(season.draftDay() - season.currentDay);
}

void DevMenu::OnAdvanceToPlayoffsClick() {
    // The full length is more than the days left, and AdvanceXDays cuts it down.
    advanceXDaysInSeason(NextGameScreen::Of(*this).season->daysInSeason());
}

void DevMenu::OnAddTrainingPoints() {
    NextGameScreen::Of(*this).coachTeam->AddTrainingPoints(TRAINING_POINTS_GIFT);
}

void DevMenu::TakeOwnershipOfBestTeam() {
    const NextGameScreen& hub = NextGameScreen::Of(*this);
    const auto byWins = ListExtensions::OrderByDescending(hub.season->ListTeamsStats, &SportsTeamStats::wins);
    hub.playerProfile->TeamId = byWins.at(0)->teamId;
    TorvekEngine::SaveSeasonAndPlayerAsync(*hub.season, true);
}

void DevMenu::ResetChallenges() {
    ChallengesEngine::GetInstance().ResetChallenges();
}

// Anything may have changed, even the coach's team, so the hub starts afresh.
void DevMenu::OnCloseClick() {
    HostScreen().ReplaceWith("NextGameScreen");
}

}  // namespace torvek

#include "moc_DevMenu.cpp"
