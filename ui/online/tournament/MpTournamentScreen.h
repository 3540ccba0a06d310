/*
 * Declares the tournament screen, built on the base that handles ads for energy. That base calls
 * back through the two protected overrides, one naming the ad product and one reacting to the
 * granted energy.
 */
#pragma once

#include <memory>

#include "ui/kit/Gate.h"
#include "ui/online/base/MpEnergyAdScreen.h"
#include "ui/online/tournament/FranchiseCell.h"

namespace torvek {

class DovrinUser;
class MpTournament;

// The week's tournament of the franchises: the time left, the franchises' places, the player's own rank, and contest
// games for the franchise.
class MpTournamentScreen : public MpEnergyAdScreen {
    Q_OBJECT

public:
    // Shown beside the account's energy in the label; starting a game only tests that the energy
    // is above zero.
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

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnPlayGameClick();
    Q_INVOKABLE void OnFranchiseClick();
    Q_INVOKABLE void OnLeaderboardClick();

protected:
    std::string_view AdProduct() const override { return "contestAd"; }
    void OnAdEnergyGranted() override;

private:
    void Show(bool fromBack);
    void UpdateUi();
    void UpdateContestEndLabel();
    void CountDown();
    void LoadTournamentInfo();
    void LoadTournamentRanking();
    void DisplayFranchises();
    void OpenFranchise(int franchiseId);
    // Returns a Task, unlike the void coroutines here, so that OnPlayGameClick can await it and
    // catch what it throws.
    Task<> DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent);

    // Null until a tournament is known, and replaced whole when a newer one loads.
    std::shared_ptr<MpTournament> currentTournament;
    // Admits one contest game at a time.
    Gate busy;
    // Separate from busy, so the countdown and a game never block each other.
    Gate countingDown;
};

}  // namespace torvek
