/*
 * Fills the sheets that ask before training points are spent, one for the next level of a skill
 * and one for the defense class. Each sets its own title and hint, then passes its price to
 * ShowPrice, which fills in the balance and the button and opens the sheet. No points are deducted
 * here.
 */
#include "ui/roster/training/TrainingDialogs.h"

#include <array>

#include "engine/core/model/SportsTeam.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/Markup.h"

namespace torvek {

void TrainingPriceSheet::ShowPrice(int price, const SportsTeam& team) {
    // One comparison drives both the color and the button: 3 points against a price of 3 give gold
    // and enabled, 2 points give red and disabled.
    const bool canPay = team.TrainingPoints >= price;
    AvailablePoints.SetText(GetString("training_available_points", team.TrainingPoints));
    AvailablePoints.SetColor(canPay ? ColorUtils::LeagueGoldColor : ColorUtils::RedChipColor);
    TrainButton.SetText(GetString("training_level_up_price", price));
    TrainButton.SetEnabled(canPay);
    Show();
}

std::string PlayerTrainingDialog::NameOf(BasketballPlayer::TrainingType type) {
    // Indexed by the enum's numeric value, so the keys must keep the order of TrainingType. A
    // value beyond the fourth key makes at() throw.
    constexpr std::array KEYS{"draft_shooting", "draft_rebounds", "draft_passing", "draft_defense"};
    return GetString(KEYS.at(static_cast<std::size_t>(type)));
}

std::string PlayerTrainingDialog::HintFor(const BasketballPlayer& player, BasketballPlayer::TrainingType type) {
    return GetString("training_use_for_player", player.GetNextTrainingLevelPrice(type), Markup::Escape(player.name),
                     NameOf(type));
}

void PlayerTrainingDialog::Show(const BasketballPlayer& player, const SportsTeam& team,
                                BasketballPlayer::TrainingType type) {
    Title.SetText(GetString("training_level_stars_formatter", player.GetTrainingLevel(type)));
    Hint.SetText(HintFor(player, type));
    ShowPrice(player.GetNextTrainingLevelPrice(type), team);
}

void PlayerDefenseTrainingDialog::SetPlayer(const BasketballPlayer& player, const SportsTeam& team) {
    const int price = player.GetDefenseTrainingPrice();
    Title.SetText(GetString("training_defense_class"));
    Hint.SetText(GetString("training_use_for_player_defense", price, Markup::Escape(player.name)));
    ShowPrice(price, team);
}

}  // namespace torvek

#include "moc_TrainingDialogs.cpp"
