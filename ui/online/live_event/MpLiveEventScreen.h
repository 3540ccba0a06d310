#pragma once

#include <memory>
#include <optional>

#include "online/models/LiveEvent.h"
#include "ui/kit/Gate.h"
#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

class DovrinUser;

// A competition for a limited time that the operators set up: its texts, the time left, the user's points, rank and
// event energy, and the event's games.
class MpLiveEventScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr char TOURNAMENT_LEADERBOARD_ID[] = "liveEventPoints";
    static constexpr int DEFAULT_MAX_ENERGY = 5;

    VIEW(Group, Header);
    VIEW(Label, EventTitle);
    VIEW(Label, EventDescription);
    VIEW(Label, EndLabel);
    VIEW(Label, SpecialModeLabel);
    VIEW(Label, EventPoints);
    VIEW(Label, EventPointsLabel);
    VIEW(Label, RewardLabel);
    VIEW(Label, EnergyLabel);
    VIEW(Label, RankLabel);
    VIEW(Group, ResultLayout);
    VIEW(Picture, ResultLogo);
    VIEW(Label, ResultPoints);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnLeaderboardClick();
    Q_INVOKABLE ACTS void OnPlayGameClick();

private:
    void Refresh();
    void CountDown();
    void UpdateUi();
    void UpdateContestEndLabel();
    Task<> LoadEventInfo();
    void LoadTournamentRanking();
    void LoadEnergy();
    Task<> DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent);
    void DisplayResultLayout(int pointsEarned);

    std::optional<LiveEvent> liveEvent;
    Gate busy;
    Gate countingDown;
};

}  // namespace torvek
