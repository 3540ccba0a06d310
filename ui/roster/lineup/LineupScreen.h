/*
 * Declares the roster page and the sheet that offers replacements for one of its players. The page
 * holds one selected team and a set of mode flags, and its drawing methods read these rather than
 * the navigation arguments. The sheet changes nothing itself: it reports the chosen replacement
 * through a callback, and the page swaps the two players and saves.
 */
#pragma once

#include <optional>

#include "ui/franchise/team_identity/EditTeamSheet.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/GenericStringPickerPopup.h"
#include "ui/roster/lineup/LineupCell.h"

namespace torvek {

// Offers the players who could take another's place in the lineup.
class LineupSwapCard : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, SwapPlayerTitle);
    VIEW(StatsHeader, Header);
    VIEW(Rows, SwapScrollContent);

    // The slot must be a valid index in the team's ListPlayers. onSwap runs after the sheet has
    // hidden itself, and does not run if no candidate is tapped.
    void Show(const BasketballTeam& team, int slot, const std::function<void(const BasketballPlayer&)>& onSwap);

private:
    using GameBottomSheet::Show;
};

// A roster: the coach's own, which he can reorder, another team's, or the free agents. It also picks players for
// trades.
class LineupScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, ToolbarImage);
    VIEW(Picture, TeamLogo);
    VIEW(Label, ToolbarTitle);
    VIEW(Label, TeamName);
    VIEW(Label, TeamMoney);
    VIEW(StatsHeader, Header);
    VIEW(Group, TeamLayout);
    VIEW(Rows, Starters);
    VIEW(Rows, Bench);
    VIEW(Rows, FreeAgents);

    VIEW(GameCornerMenu, Menu);
    VIEW(Group, AutoLineupButton);
    VIEW(Group, EditTeamButton);
    VIEW(Group, AwardsButton);
    VIEW(Label, FaFilterButton);
    VIEW(Group, ShareButton);
    VIEW(Group, SearchButton);

    VIEW(LineupSwapCard, LineupSwapCard);
    VIEW(EditTeamSheet, EditTeamSheet);
    VIEW(GenericStringPickerPopup, FreeAgentsFilterPopup);
    VIEW(GenericStringPickerPopup, StatsDisplayPopup);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void onAutoReorganizeTeamClick();
    Q_INVOKABLE void OnShareLineupClick();
    Q_INVOKABLE void OnFilterFreeAgentsClick();
    Q_INVOKABLE void OnStatsDisplayClick();
    Q_INVOKABLE void OnSearchFaScreen();
    Q_INVOKABLE void OnAwardsClick();
    Q_INVOKABLE void OnStrategiesDashboardClick();  // for a sport with play calls; no button leads here

private:
    void Open(const LineupArgs& args);
    void UpdateUi();
    void UpdateMenuUi();
    void DisplayPlayers();
    void SelectPlayer(const std::string& playerId);
    void OnSwap(int slot);
    void SaveLineup();

    // Set by Open, which must run before any drawing method. In free agents mode it is the team
    // that holds the free agents, not the coach's.
    std::shared_ptr<BasketballTeam> selectedTeam;
    bool isPlayerTeam = false;
    bool isRosterMode = false;
    bool isFreeAgents = false;
    // True only for the coach's own team with no game in progress at the time of Open.
    bool isEditable = false;
    bool isInPickerMode = false;
    // Index of the position to show, or empty for all. Zero is a real position, so test for
    // presence and not for the value.
    std::optional<int> filteredPosition;
};

}  // namespace torvek
