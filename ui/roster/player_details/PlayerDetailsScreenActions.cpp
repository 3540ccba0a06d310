// What the coach can do with the player.

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/basketball/CoachRoster.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/rules/CoachOffers.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "ui/kit/theme/Markup.h"
#include "ui/roster/player_details/PlayerDetailsScreen.h"

namespace torvek {

void PlayerDetailsScreen::OnInfoClick() {
    PlayerInfoDialog.Show(*season, Player(), *selectedTeam, isPlayerTeam);
}

// The other dialogs close first, so the traits do not open on top of the player's info.
void PlayerDetailsScreen::OnTraitsClick() {
    OnCloseDialogsClick();
    TraitsDialog.Show(Player());
}

// findChildren searches nested children as well, so a caller need not know which dialog is open. A
// handler that opens one calls this beforehand.
void PlayerDetailsScreen::OnCloseDialogsClick() {
    Menu.Hide(false);
    for (Overlay* dialog : findChildren<Overlay*>()) dialog->Hide();
}

void PlayerDetailsScreen::OnContractOfferClick() {
    const BasketballPlayer& player = Player();
    if (isGameInProgress) return ToastWithTranslation("contract_offer_game_error", player.name);
    // A refusal is the key of the message to show. The info sheet is hidden only after both
    // checks, so a refused coach still has it before him.
    if (const auto refusal = CoachOffers::GetRefusal(*season, *coachTeam, player, isMinorTeam)) {
        return ToastWithTranslation(*refusal, player.name);
    }
    PlayerInfoDialog.Hide(false);
    LoadScreen("ContractOfferScreen", ContractOfferArgs{selectedTeam->id, player.id, isFreeAgent});
}

void PlayerDetailsScreen::OnTradeClick() {
    const std::string& playerId = Player().id;
    ReplaceWith("Clubhouse/TradesScreen", LineupResultArgs{selectedTeam->id, playerId});
}

void PlayerDetailsScreen::OnTrainingClick() {
    Menu.Hide(false);
    // The entry shows only while isEditable holds, so coachTeam and selectedTeam have the same id
    // here.
    LoadScreen("Lineup/PlayerTraining",
               PlayerDetailsArgs{.TeamId = coachTeam->id, .PlayerId = Player().id, .IsMinorTeam = isMinorTeam});
}

void PlayerDetailsScreen::OnDefenseTrainingClick() {
    OnCloseDialogsClick();
    PlayerDefenseTrainingDialog.SetPlayer(Player(), *coachTeam);
}

void PlayerDetailsScreen::OnValidateDefenseTrainingClick() {
    // When the training is turned down the dialog stays open and nothing is repainted. When it
    // succeeds, UpdateUi renews the defense chip and the menu entry that depends on
    // HasTrainedDefense.
    if (!CoachRoster::TrainDefense(*coachTeam, Player())) return;
    OnCloseDialogsClick();
    UpdateUi();
    TrainingParticles.Play();
}

void PlayerDetailsScreen::OnRenameClick() {
    OnCloseDialogsClick();
    // Hands over the shared pointer, not a reference, because the dialog keeps the player until
    // the coach confirms.
    PlayerRenameDialog.ShowPlayer(selectedPlayer, isPlayerTeam);
}

void PlayerDetailsScreen::OnRetirePlayerClick() {
    OnCloseDialogsClick();
    RetirePlayerHint.SetText(GetString("release_player_message", Markup::Escape(Player().name)));
    RetirePlayerDialog.Show();
}

// The dialogs close whatever the outcome, but a refused release leaves the screen open. After a
// successful one, selectedPlayer still owns the player, so his name can be read for the message.
void PlayerDetailsScreen::OnRetirePlayerValidateClick() {
    OnCloseDialogsClick();
    if (!CoachRoster::Release(*season, *coachTeam, selectedPlayer)) {
        return ToastWithTranslation("release_player_limit_error", Player().name);
    }
    ToastWithTranslation("release_player_success", Player().name, coachTeam->teamCompleteName());
    Finish();
}

void PlayerDetailsScreen::OnSendMinorTeamClick() {
    Menu.Hide();
    const BasketballPlayer& player = Player();
    // Read before the move, so the warning below speaks of the offers he had until then.
    const bool hadOffers = !player.listOfferedContract.empty();
    if (const auto refusal = CoachRoster::SendDown(*coachTeam, player))
        return ToastWithTranslation(*refusal, player.name);

    isMinorTeam = true;
    // The menu is enough here: the flag swaps the entries for sending down and recalling, and
    // UpdateButtonsUi does not read it.
    SetGameMenuOptions();
    if (hadOffers) ToastWithTranslation("minor_team_error_contract", player.name);
    ToastWithTranslation("minor_team_add_success", player.name);
}

void PlayerDetailsScreen::OnRemoveMinorTeamClick() {
    Menu.Hide();
    CoachRoster::CallUp(*coachTeam, Player());
    // Must change before UpdateUi, which sets the menu from it.
    isMinorTeam = false;
    UpdateUi();  // he comes back with another number
    ToastWithTranslation("minor_team_remove_success", Player().name);
}

void PlayerDetailsScreen::OnAddOrRemoveToWatchList() {
    CoachRoster::ToggleWatched(Player());
    // Asked after the toggle, so the answer is the new state; asked before it, the two messages
    // would be swapped.
    ToastWithTranslation(CoachRoster::IsWatched(Player()) ? "watch_list_add_success" : "watch_list_remove_success",
                         Player().name);
    SetGameMenuOptions();
    Menu.Hide();
}

void PlayerDetailsScreen::OnFavoritePlayerClick() {
    OnCloseDialogsClick();
    if (IsFavorite()) return LoadScreen("Lineup/FavoritePlayer");
    // A count of 2 is the first that gets through to the dialog.
    if (playerProfile->SeasonsCount <= 1) return ToastWithTranslation("favorite_player_min_seasons_count");
    FavoritePlayerDialog.Show();
}

void PlayerDetailsScreen::OnBecomeFavoritePlayerClick() {
    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    // With a favorite already on the roster nothing is designated, and the dialog stays as it is.
    if (goals.HasFavoritePlayer(coachTeam->Roster())) return;
    goals.DesignateAsFavoritePlayer(Player());
    FavoritePlayerDialog.Hide(false);
    LoadScreen("Lineup/FavoritePlayer");
}

}  // namespace torvek
