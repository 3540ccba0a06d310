/*
 * Holds the views, click handlers and state of the screen for a single player. Open fills the
 * state from the navigation arguments, the Update methods and SetGameMenuOptions turn it into text
 * and visibility, and the handlers act on it and repaint. Handlers marked Q_INVOKABLE can be
 * called by name through Qt's meta-object system, so a new name here must also be given wherever
 * the old one is used as text.
 */
#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/roster/player_details/PlayerCard.h"
#include "ui/roster/player_details/PlayerDialogs.h"
#include "ui/roster/player_details/PlayerFigures.h"
#include "ui/roster/training/TrainingDialogs.h"

namespace torvek {

// One player of a team, the farm, the free agents or a hall of fame, and all that the coach can do with him.
class PlayerDetailsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(PlayerCard, Card);
    VIEW(Group, TrainingParticles);
    VIEW(Label, InjuryStatus);
    VIEW(ConditionGauge, Morale);
    VIEW(ConditionGauge, Energy);
    VIEW(Rows, Skills);
    VIEW(Rows, AwardsContainer);
    VIEW(PlayerStatsBlock, SeasonStats);
    VIEW(PlayerStatsBlock, CareerStats);

    VIEW(Group, InfoButton);
    VIEW(Group, MenuButton);
    VIEW(Group, FreeAgentButton);
    VIEW(Group, ExtensionButton);
    VIEW(Group, TradeButton);

    VIEW(GameCornerMenu, Menu);
    VIEW(Group, TrainingEntry);
    VIEW(Group, DefenseTrainingEntry);
    VIEW(Label, FavoritePlayerEntry);
    VIEW(Group, RenameEntry);
    VIEW(Label, WatchListEntry);
    VIEW(Group, SendMinorTeamEntry);
    VIEW(Group, RecallMinorTeamEntry);
    VIEW(Group, ReleaseEntry);
    VIEW(Group, DebugEntry);

    // This view and the three after it bear the names of their types; in the methods of this class
    // the plain name means the view.
    VIEW(PlayerInfoDialog, PlayerInfoDialog);
    VIEW(PlayerRenameDialog, PlayerRenameDialog);
    VIEW(TraitsDialog, TraitsDialog);
    VIEW(PlayerDefenseTrainingDialog, PlayerDefenseTrainingDialog);
    VIEW(GameBottomSheet, RetirePlayerDialog);
    // Written just before its dialog opens, whereas FavoritePlayerHint is written on every
    // UpdateUi.
    VIEW(Label, RetirePlayerHint);
    VIEW(GamePopup, FavoritePlayerDialog);
    VIEW(Label, FavoritePlayerHint);
    VIEW(GamePopup, DebugOverlay);
    VIEW(Label, DebugText);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnMenuClick() { Menu.Show(); }
    Q_INVOKABLE void OnInfoClick();
    Q_INVOKABLE void OnTraitsClick();
    Q_INVOKABLE void OnCloseDialogsClick();
    Q_INVOKABLE void OnContractOfferClick();
    Q_INVOKABLE void OnTradeClick();
    Q_INVOKABLE void OnTrainingClick();
    Q_INVOKABLE ACTS void OnDefenseTrainingClick();
    Q_INVOKABLE ACTS void OnValidateDefenseTrainingClick();
    Q_INVOKABLE void OnRenameClick();
    Q_INVOKABLE ACTS void OnRetirePlayerClick();
    Q_INVOKABLE ACTS void OnRetirePlayerValidateClick();
    Q_INVOKABLE ACTS void OnSendMinorTeamClick();
    Q_INVOKABLE ACTS void OnRemoveMinorTeamClick();
    Q_INVOKABLE void OnAddOrRemoveToWatchList();
    Q_INVOKABLE void OnFavoritePlayerClick();
    Q_INVOKABLE ACTS void OnBecomeFavoritePlayerClick();

    Q_INVOKABLE void OnSeasonFgClick();
    Q_INVOKABLE void OnSeason3FgClick();
    Q_INVOKABLE void OnCareerFgClick();
    Q_INVOKABLE void OnEnergyClick();
    Q_INVOKABLE void OnMoraleClick();
    Q_INVOKABLE void OnInjuriesClick();
    Q_INVOKABLE void ShowDebugInfo();

private:
    void Open(const PlayerDetailsArgs& args);
    std::shared_ptr<BasketballPlayer> FindPlayer(const std::string& playerId) const;
    // Needs selectedPlayer to be set; OnNavigateTo leaves without painting when it is not.
    BasketballPlayer& Player() const;
    bool IsFavorite() const;

    void UpdateUi();
    void UpdateSkillsUi();
    void UpdateAwardsUi();
    void UpdateButtonsUi();
    void SetGameMenuOptions();

    std::shared_ptr<BasketballTeam> selectedTeam;
    // Shared, so that the player outlives his removal from a roster while this screen still names
    // him.
    std::shared_ptr<BasketballPlayer> selectedPlayer;
    bool isPlayerTeam = false;
    bool isFreeAgent = false;
    // True for the coach's own player, outside a game and outside the hall of fame. It does not
    // depend on isMinorTeam, so a move between roster and farm leaves it valid.
    bool isEditable = false;
    // Set in Open, then switched by the handlers that send him down or call him up.
    bool isMinorTeam = false;
    bool isHof = false;
    bool isGameInProgress = false;
};

}  // namespace torvek
