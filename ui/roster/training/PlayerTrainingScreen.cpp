/*
 * Shows four trainable skills of one player as cards and spends the team's training points on the
 * one that is confirmed. Navigation finds the player, UpdateUi builds the cards, and a click on a
 * card remembers its skill and opens the dialog. Confirming trains the remembered skill and
 * rebuilds everything, so that level, price and remaining points are read again.
 */
#include "ui/roster/training/PlayerTrainingScreen.h"

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/career/basketball/CoachRoster.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/services/AnalyticsConstants.h"

namespace torvek {

REGISTER_SCREEN(PlayerTrainingScreen, "Lineup/PlayerTrainingScreen");

void PlayerTrainingCard::SetTraining(const SportsTeam& coachTeam, const BasketballPlayer& player,
                                     BasketballPlayer::TrainingType type) {
    const int level = player.GetTrainingLevel(type);
    const int price = player.GetNextTrainingLevelPrice(type);
    Title.SetText(PlayerTrainingDialog::NameOf(type));
    LevelStars.SetValue(level, GameConsts::TRAINING_MAX_LEVEL);
    TrainButton.SetText(GetString("training_level_up_price", price));
    // Exactly the price is enough: at a price of 5, a team with 5 points gets an enabled button,
    // and one with 4 sees it disabled. Whether the button is there at all depends on CanTrain
    // alone.
    TrainButton.SetEnabled(coachTeam.TrainingPoints >= price);
    TrainButton.SetVisible(player.CanTrain(type));
    Hint.SetText(PlayerTrainingDialog::HintFor(player, type));
    // The explanation is for a skill that has not been trained yet; from level 1 on it is hidden.
    Hint.SetVisible(level == 0);
}

std::string_view PlayerTrainingScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_PLAYER_TRAINING;
}

void PlayerTrainingScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // The arguments are read on a forward visit only. Coming back keeps the player that was found
    // before.
    if (const auto* details = args.As<PlayerDetailsArgs>(); details && !fromBack) {
        selectedPlayer =
            details->IsMinorTeam
                ? DataContainer::Instance().getMinorTeam<BasketballMinorTeam>()->GetPlayerById(details->PlayerId)
                : coachTeam->getBasketballPlayerById(details->PlayerId);
    }
    // UpdateUi dereferences the player without a check, so an unknown id or arguments of another
    // type must end here.
    selectedPlayer ? UpdateUi() : FinishSoon();
}

void PlayerTrainingScreen::UpdateUi() {
    using enum BasketballPlayer::TrainingType;
    Card.SetPlayer(*selectedPlayer, *coachTeam);
    TrainingPoints.SetText(coachTeam->TrainingPoints);
    listCards.Clear();
    for (const auto type : {Shooting, Rebounds, Assists, Defense}) {
        auto& card = listCards.Add<PlayerTrainingCard>();
        card.SetTraining(*coachTeam, *selectedPlayer, type);
        card.onClick = [this, type] { OnTrainingPlayerClick(type); };
    }
}

void PlayerTrainingScreen::OnTrainingPlayerClick(BasketballPlayer::TrainingType type) {
    // The confirmation arrives without an argument, so OnValidateTrainingClick takes the skill
    // from here.
    selectedTrainingType = type;
    TrainingDialog.Show(*selectedPlayer, *coachTeam, type);
}

void PlayerTrainingScreen::OnValidateTrainingClick() {
    if (!TrainingDialog.IsShown()) return;  // the second half of a double tap
    TrainingDialog.Hide();
    // When the training does not go through, the cards stay as they are and no success toast
    // appears.
    if (!CoachRoster::Train(*season, *coachTeam, *selectedPlayer, selectedTrainingType)) return;
    UpdateUi();
    ToastWithTranslation("training_level_up", selectedPlayer->name);
}

}  // namespace torvek

#include "moc_PlayerTrainingScreen.cpp"
