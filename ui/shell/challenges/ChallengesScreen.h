/*
 * Declares a cell for one challenge and the tabbed screen that lists such cells, with the state
 * its countdown and its reward popup keep between their waits.
 */
#pragma once

#include "engine/franchise/challenges/ChallengesEngine.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Shows either the claim button, when the reward is waiting, or the progress, which starter
// challenges go without.
class ChallengeCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, ChallengeTitle);
    VIEW(Label, ChallengeDescription);
    VIEW(Label, ChallengeRewards);
    VIEW(Group, ProgressBarContainer);
    VIEW(Progress, ProgressBar);
    VIEW(Label, ChallengeProgress);
    VIEW(Group, GetRewardButton);

    void SetChallenge(const Challenge& challenge);
};

// The daily, weekly and starter challenges, where the coach claims their rewards.
class ChallengesScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Dropdown, SelectedTabIndex);
    VIEW(Rows, Content);
    VIEW(Label, ExpireLabel);
    VIEW(Group, StarterEventsAllDone);

    VIEW(GamePopup, RewardLayout);
    VIEW(Label, RewardChallengeName);
    VIEW(Label, RewardLayoutRewardLabel);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void SetCurrentTabIndex(int index);
    Q_INVOKABLE void HideRewardLayout() { RewardLayout.Hide(); }

private:
    // The values are the indices held by SelectedTabIndex, so their order matters to whatever sets
    // the tab. An index other than WEEKLY or STARTER shows the daily list.
    enum Tab { DAILY, WEEKLY, STARTER };

    void UpdateUi();
    void RunCountdown();
    void UpdateCountdown();
    void Claim(const Challenge& challenge);
    void ShowReward(std::string title, int points);

    // Set by UpdateUi and read at each countdown tick; null while the tab's list is empty.
    std::shared_ptr<const Challenge> currentFirstChallenge;
    // Goes up with each reward shown. A waiting ShowReward compares it with its own number to
    // learn whether a newer reward has taken over the popup.
    int rewardsShown = 0;
};

}  // namespace torvek
