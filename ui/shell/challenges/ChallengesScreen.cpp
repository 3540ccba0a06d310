/*
 * Lists the challenges of the selected tab, counts down to their end and pays out rewards.
 * UpdateUi rebuilds the list after navigation, a tab change or a paid claim, and it also picks the
 * first challenge of the tab. The countdown loop reads only that challenge, so it need not ask the
 * engine for the lists at each tick. The loop and the reward popup are coroutines, which wait
 * without blocking the interface.
 */
#include "ui/shell/challenges/ChallengesScreen.h"

#include <algorithm>
#include <chrono>

#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Numbers.h"

namespace torvek {
namespace {

// Shorter than the second that the label shows, so that a change of second appears about a quarter
// of a second late at worst.
constexpr Clock::Milliseconds COUNTDOWN_TICK{250};
constexpr Clock::Milliseconds REWARD_DURATION{2500};
// Both formats receive the same four arguments. The daily one leaves out argument 0, the days.
constexpr std::string_view DAY_FORMATTER = "{1:00}:{2:00}:{3:00}";
constexpr std::string_view WEEK_FORMATTER = "{0}:{1:00}:{2:00}:{3:00}";

std::string DescribeTimeLeft(const Challenge& challenge) {
    const double milliseconds = challenge.EndChallengeTs - ChallengesEngine::GetCurrentTimestamp();
    // Held at zero, so a challenge past its end shows no negative time.
    const std::chrono::seconds left(std::max(0, ToInt(milliseconds / 1000)));
    // Whole days are split off for challenges that are not daily. With 93784 seconds left, one day
    // of 86400 leaves 7384, shown as "1:02:03:04". A daily challenge keeps everything in the
    // hours, so the same time would read "26:03:04".
    const auto days = challenge.IsDaily ? std::chrono::days(0) : std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    return StringExtensions::format(challenge.IsDaily ? DAY_FORMATTER : WEEK_FORMATTER, days.count(),
                                    rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace

REGISTER_SCREEN(ChallengesScreen, "ChallengesScreen");

void ChallengeCell::SetChallenge(const Challenge& challenge) {
    const bool isWaiting = challenge.State == Challenge::ChallengeState::WAITING;
    ChallengeTitle.SetText(challenge.Title);
    ChallengeDescription.SetText(challenge.Description);
    ChallengeRewards.SetText(GetString("challenge_reward_formatter_training", challenge.RewardValue));
    GetRewardButton.SetVisible(isWaiting);
    // The bar gives way to the claim button once the reward is waiting, and starter challenges
    // have no bar at all.
    ProgressBarContainer.SetVisible(!isWaiting && !challenge.IsStarter);
    // Without a positive target there is no ratio to draw, so the bar and its count are left
    // alone.
    if (challenge.ValueToAchieve <= 0) return;
    ProgressBar.SetValue(challenge.Progress, challenge.ValueToAchieve);
    ChallengeProgress.SetText(StringExtensions::format("{0}/{1}", challenge.Progress, challenge.ValueToAchieve));
}

std::string_view ChallengesScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_CHALLENGES;
}

void ChallengesScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back must skip this: RunCountdown loops without an exit, so each further call would
    // add another loop, and the tab the player had chosen could jump to the starter one.
    if (!fromBack) {
        ChallengesEngine& engine = ChallengesEngine::GetInstance();
        engine.UpdateChallenges();
        if (!engine.GetStarterChallenges().empty()) SelectedTabIndex.SetValue(STARTER);
        RunCountdown();
    }
    UpdateUi();
}

void ChallengesScreen::SetCurrentTabIndex(int index) {
    SelectedTabIndex.SetValue(index);
    UpdateUi();
}

void ChallengesScreen::UpdateUi() {
    ChallengesEngine& engine = ChallengesEngine::GetInstance();
    const int tab = SelectedTabIndex.Value();
    const auto listChallenges = tab == STARTER  ? engine.GetStarterChallenges()
                                : tab == WEEKLY ? engine.GetWeeklyChallenges()
                                                : engine.GetDailyChallenges();
    ExpireLabel.SetVisible(tab != STARTER);
    StarterEventsAllDone.SetVisible(tab == STARTER && listChallenges.empty());
    // Has to be set before UpdateCountdown, which reads it. An empty list gives null, and the
    // label then falls back to the "done" text.
    currentFirstChallenge = listChallenges.empty() ? nullptr : listChallenges.front();
    UpdateCountdown();

    Content.Clear();
    for (const auto& challenge : listChallenges) {
        auto& cell = Content.Add<ChallengeCell>();
        cell.SetChallenge(*challenge);
        cell.onClick = [this, challenge] { Claim(*challenge); };
    }
}

void ChallengesScreen::RunCountdown() {
    while (true) {
        co_await Delay(COUNTDOWN_TICK);
        UpdateCountdown();
    }
}

void ChallengesScreen::UpdateCountdown() {
    const Challenge* first = currentFirstChallenge.get();
    const bool isTimed = first && (first->IsDaily || first->IsWeekly);
    ExpireLabel.SetText(isTimed ? GetString("challenge_end_time_formatter", DescribeTimeLeft(*first))
                                : GetString("challenge_done"));
}

void ChallengesScreen::Claim(const Challenge& challenge) {
    using namespace AnalyticsConstants;
    using enum ChallengesEngine::ClaimResult;
    const auto result = ChallengesEngine::GetInstance().ClaimChallenge(challenge);
    // Only a running game is explained to the player; other results short of Paid end without a
    // message.
    if (result == GameInProgress) ToastWithTranslation("challenge_reward_error");
    if (result != Paid) return;

    SendEvent(EVENT_CHALLENGE_REWARDED);
    UpdateUi();
    ShowReward(challenge.Title, challenge.RewardValue);
    // A paid claim sends the general event and then at most one for its kind, tested in the order
    // starter, daily, weekly.
    if (challenge.IsStarter) return SendEvent(EVENT_CHALLENGE_STARTER);
    if (challenge.IsDaily) return SendEvent(EVENT_CHALLENGE_DAILY);
    if (challenge.IsWeekly) SendEvent(EVENT_CHALLENGE_WEEKLY);
}

void ChallengesScreen::ShowReward(std::string title, int points) {
    RewardChallengeName.SetText(title);
    RewardLayoutRewardLabel.SetText(GetString("challenge_reward_formatter_training", points));
    RewardLayout.Show();
    RewardLayout.Play();

    const int turn = ++rewardsShown;  // an earlier reward's time must not cut this one short
    co_await Delay(REWARD_DURATION);
    // If a reward appears at 0 ms and another at 1000 ms, the first wakes at 2500 ms with turn 1
    // against a count of 2 and does nothing; the second hides the popup at 3500 ms. A popup
    // already closed by hand is left alone.
    if (turn == rewardsShown && RewardLayout.IsShown()) HideRewardLayout();
}

}  // namespace torvek

#include "moc_ChallengesScreen.cpp"
