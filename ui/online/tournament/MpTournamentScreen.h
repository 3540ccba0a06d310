#pragma once

#include <memory>

#include "platform/os/RewardedAds.h"
#include "ui/kit/Gate.h"
#include "ui/online/base/AbstractMpScreen.h"
#include "ui/online/tournament/FranchiseCell.h"

namespace torvek {

class DovrinUser;
class MpTournament;

// The week's tournament of the franchises: the time left, the franchises' places, the player's own rank, and contest
// games for the franchise.
class MpTournamentScreen : public AbstractMpScreen, public IAdsListener {
    Q_OBJECT

public:
    static constexpr int TOURNAMENT_MAX_ENERGY = 2;
    static constexpr char TOURNAMENT_LEADERBOARD_ID[] = "contestPoints";

    VIEW(Label, EndLabel);
    VIEW(Label, SpecialModeLabel);
    VIEW(Label, EnergyLabel);
    VIEW(Label, RankLabel);
    VIEW(Group, FranchiseBlock);
    VIEW(FranchiseCell, OwnFranchise);
    VIEW(Rows, Franchises);
    VIEW(Group, PointsLayout);
    VIEW(Label, EarnedPoints);
    VIEW(Group, AdButton);
    VIEW(MpLoadingCover, LoadingLayout);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
    void OnRemoved() override;

    Q_INVOKABLE void OnPlayGameClick();
    Q_INVOKABLE void OnFranchiseClick();
    Q_INVOKABLE void OnLeaderboardClick();
    Q_INVOKABLE void OnAdWatchClick();

    void OnAdReady(std::string_view) override {}
    void OnAdError(std::string_view message) override;
    void OnAdStarted(std::string_view placementId) override;
    void OnAdFinished(std::string_view placementId, AdResult result) override;

private:
    void Show(bool fromBack);
    void UpdateUi();
    void UpdateContestEndLabel();
    void CountDown();
    void LoadTournamentInfo();
    void LoadTournamentRanking();
    void DisplayFranchises();
    void OpenFranchise(int franchiseId);
    Task<> DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent);
    void GrantAdReward();

    void StartLoading(const std::string& message);
    void HideLoading();

    std::shared_ptr<MpTournament> currentTournament;
    Gate busy;
    Gate countingDown;
    bool isListeningToAds = false;
};

}  // namespace torvek
