/*
 * Runs the daily bonus popup: opening it claims a bonus that is due, draws the cycle from the
 * coach's profile and starts a countdown to the next one. While open it listens to the ad service,
 * whose callbacks lead to an error toast, an analytics event or the payment of points. Show must
 * come first, as it stores the season and team that claiming and paying dereference. Both grants
 * call onGranted, if set, so that the host can refresh.
 */
#include "ui/franchise/daily_bonus/DailyBonusView.h"

#include <algorithm>
#include <utility>

#include "engine/career/ICareerReporter.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "engine/core/util/TimeUtils.h"
#include "platform/os/OsServices.h"
#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {
namespace {

constexpr int CYCLE_DAYS = PlayerProfile::DAILY_BONUS_CYCLE_DAYS;

const PlayerProfile& Coach() {
    return Require(DataContainer::Instance().GetPlayer(), "the coach's profile");
}

std::string TimeLeftUntil(double timestamp) {
    // Timestamps are in milliseconds. With 3,725,000 ms left this gives 3725 seconds, shown as
    // 01:02:05; a time already past is held at zero instead of going negative.
    const int seconds = std::max(0, ToInt((timestamp - TimeUtils::GetCurrentTimestamp()) / 1000));
    return StringExtensions::format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

DailyBonusView::~DailyBonusView() {
    // Close already unregisters, so this covers a popup destroyed while still open, which would
    // leave the ad service holding a dangling listener.
    if (IsShown()) OsServices::Instance().ads->RemoveListener(*this);
}

void DailyBonusView::Show(std::shared_ptr<Season> currentSeason, std::shared_ptr<SportsTeam> team) {
    season = std::move(currentSeason);
    coachTeam = std::move(team);
    // Hides a reward left from an earlier opening; ClaimIfDue shows the layout again only if
    // something is claimed now.
    BonusLayout.SetVisible(false);
    AdsButton.SetText(GetString("daily_bonus_ad_button", DailyBonus::POINTS_FOR_AN_AD));
    Show();
    OsServices::Instance().ads->AddListener(*this);

    // Claiming comes before drawing, so the cycle and the next time are read from the profile
    // after the claim. The countdown comes last because it needs both the popup shown and
    // nextBonusTs set.
    ClaimIfDue();
    DrawCycle();
    CountDown();
}

void DailyBonusView::Close() {
    OsServices::Instance().ads->RemoveListener(*this);
    Hide();
}

void DailyBonusView::ClaimIfDue() {
    if (!Coach().HasNewDailyBonus()) return;
    const auto reward = DailyBonus::Claim(*season, *coachTeam);
    // An empty reward means that the claim was refused, so nothing is shown, scheduled or
    // reported, and the cycle is still drawn.
    if (!reward) return ToastWithTranslation("daily_bonus_game_progress");

    ShowReward(*reward);
    if (onGranted) onGranted();
    if (AbstractScreen::GetGameSettings().HasEnabledDailyBonusNotifications) {
        NotificationHelper::ScheduleDailyBonusNotification();
    }
    ReportClaim(*reward);
}

void DailyBonusView::ShowReward(const DailyBonus::Reward& reward) {
    // A reward with a legend is announced by the player's name, and its points are then not
    // mentioned.
    RewardLabel.SetText(reward.legend ? GetString("daily_bonus_player_joins_team", reward.legend->name)
                                      : GetString("challenge_reward_formatter_training", reward.points));
    RewardImage.SetSprite(reward.legend ? "gfx/bonus/legend" : "gfx/bonus/gift_open");
    BonusLayout.SetVisible(true);
    BonusLayout.Play();
}

void DailyBonusView::ReportClaim(const DailyBonus::Reward& reward) {
    SendEvent(AnalyticsConstants::EVENT_DAILY_BONUS_CONSUME);
    if (ICareerReporter* reporter = ICareerReporter::Find()) {
        reporter->SendEvent(AnalyticsConstants::EVENT_DAILY_BONUS_CONSUME,
                            {{"teamId", coachTeam->id}, {"isLegend", reward.legend != nullptr}});
    }
}

void DailyBonusView::DrawCycle() {
    const int currentBonusDay = Coach().CurrentDailyBonusDay;
    // Kept in a member because the countdown rereads it every second.
    nextBonusTs = Coach().LastDailyBonus + TimeUtils::MILLISECONDS_PER_DAY;
    NextBonusLabel.SetText(GetString("daily_bonus_next_label", TimeLeftUntil(nextBonusTs)));

    DayCells.Clear();
    for (int day = 0; day < CYCLE_DAYS; ++day) {
        auto& cell = DayCells.Add<DailyBonusDayCell>();
        cell.Day.SetText(GetString("day_formatter", day + 1));
        cell.Points.SetText(DailyBonus::PointsOfDay(day));
        // CurrentDailyBonusDay works as a count of days claimed: at 3, the cells labelled 1 to 3
        // are marked and CYCLE_DAYS - 3 days remain until the legend on the last cell.
        cell.Claimed.SetVisible(day < currentBonusDay);
        cell.Legend.SetVisible(day == CYCLE_DAYS - 1);
    }
    const int daysLeft = CYCLE_DAYS - currentBonusDay;
    LegendaryPlayerLabel.SetText(GetString("daily_bonus_player_time", daysLeft, Strings::pluralize("day", daysLeft)));
}

void DailyBonusView::CountDown() {
    // The gate admits one loop at a time. If the popup is closed and reopened within the same
    // second, the loop still waiting carries on, and the new call ends at once rather than adding
    // a second ticker.
    const auto pass = countingDown.TryEnter();
    while (pass && IsShown()) {
        co_await Delay(std::chrono::seconds(1));
        NextBonusLabel.SetText(GetString("daily_bonus_next_label", TimeLeftUntil(nextBonusTs)));
    }
}

void DailyBonusView::OnWatchAdClick() {
    SendEvent(AnalyticsConstants::EVENT_AD_WATCH);
    OsServices::Instance().ads->Show(RewardedAds::REWARDED_VIDEO);
}

void DailyBonusView::OnAdError(std::string_view) {
    ToastWithTranslation("daily_bonus_ad_error");
}

void DailyBonusView::OnAdStarted(std::string_view) {
    OsServices::Instance().standardEvents->RewardedAdStart();
}

void DailyBonusView::OnAdFinished(std::string_view, AdResult result) {
    switch (result) {
        case AdResult::Failed: return OnAdError({});
        case AdResult::Skipped: return OsServices::Instance().standardEvents->RewardedAdSkip();
        case AdResult::Finished: return PayForAd();
    }
}

void DailyBonusView::PayForAd() {
    // Hidden before anything is awaited, so the button cannot be tapped again while the payment is
    // being saved.
    AdsButton.SetVisible(false);
    auto saving = DailyBonus::PayForAd(*season, *coachTeam);
    // The host is told before the save is awaited; the toast and the analytics events wait for it,
    // and are skipped if it throws.
    if (onGranted) onGranted();
    co_await saving;

    ToastWithTranslation("daily_bonus_ad_success", DailyBonus::POINTS_FOR_AN_AD);
    OsServices::Instance().standardEvents->RewardedAdComplete();
    SendEvent(AnalyticsConstants::EVENT_AD_WATCHED);
}

}  // namespace torvek

#include "moc_DailyBonusView.cpp"
