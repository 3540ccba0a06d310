/*
 * Fills three bottom sheets about a player: his contract, the form to rename him and his traits.
 * Each sets its contents first and opens last, so it appears with the figures of the player just
 * passed. The rename sheet alone keeps its player between calls: ShowPlayer stores him,
 * OnValidateClick changes him and then tells the owner through onRenamed.
 */
#include "ui/roster/player_details/PlayerDialogs.h"

#include <utility>

#include "engine/career/basketball/CoachRoster.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/traits/WillEngine.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

// The count goes in twice, as the number shown and as the choice between singular and plural.
std::string YearsText(int years) {
    return QuorvelComponent::GetString("contract_duration_formatter", years,
                                       Strings::pluralize(QuorvelComponent::GetString("contract_year"), years));
}

// An international contract gets its own text, whatever its length. Otherwise one remaining year
// reads as expiring soon during the offseason, up to the day before free agency; from that day on,
// or with 2 years left, the years are shown.
std::string TimeLeftText(const SportsContract& contract, const Season& season) {
    if (contract.isInternational) return QuorvelComponent::GetString("contract_duration_international");
    const bool isLastChance = contract.remainingDuration == 1 && season.isOffseason &&
                              season.offseasonDay < GameConsts::OFFSEASON_FREE_AGENCY_DAY;
    return isLastChance ? QuorvelComponent::GetString("contract_duration_expire_soon")
                        : YearsText(contract.remainingDuration);
}

}  // namespace

void PlayerInfoDialog::Show(const Season& season, const SportsPlayer& player, const SportsTeam& team,
                            bool isPlayerTeam) {
    PlayerName.SetText(player.name);
    PlayerName.SetColor(ColorUtils::Legible(ColorUtils::ParseColor(team.color)));
    PlayerAge.SetText(GetString("contract_player_age_formatter", player.age, player.popularity));
    ContractMoney.SetText(GetString("contract_money_formatter", player.CurrentSalary()));
    // TimeLeftText takes a reference, so a player without a contract must not reach it.
    ContractDuration.SetText(player.currentContract ? TimeLeftText(*player.currentContract, season) : "");

    ExtensionLayout.SetVisible(player.nextContract != nullptr);
    if (const auto& extension = player.nextContract) {
        ExtensionMoney.SetText(GetString("contract_money_formatter", extension->money));
        // The extension shows its full duration, unlike the current contract, which shows what
        // remains.
        ExtensionDuration.SetText(YearsText(extension->duration));
    }

    OfferContractButton.SetVisible(isPlayerTeam && player.isEligibleForExtension());
    TraitsButton.SetVisible(!WillEngine::GetInstance().GetTraitsForPlayer(player).empty());
    // The base class's Show, brought in by the using-declaration in the header; the version with
    // parameters would hide it otherwise.
    Show();
}

void PlayerRenameDialog::ShowPlayer(std::shared_ptr<SportsPlayer> player, bool fromCoachTeam) {
    selectedPlayer = std::move(player);
    Title.SetText(selectedPlayer->name);
    // All three inputs are filled even when they are about to be hidden, because OnValidateClick
    // sends all three: a hidden one passes on the value he already has.
    NameInput.SetText(selectedPlayer->name);
    JerseyInput.SetText(selectedPlayer->JerseyNumber);
    NicknameInput.SetText(selectedPlayer->nickname);

    // An existing nickname can still be edited after he has dropped below all-star. The coach's
    // own players see either the input or the hint, other players neither.
    const bool mayHaveNickname =
        !selectedPlayer->nickname.empty() || selectedPlayer->playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    JerseyInput.SetVisible(fromCoachTeam);
    NicknameInput.SetVisible(fromCoachTeam && mayHaveNickname);
    NicknameHint.SetVisible(fromCoachTeam && !mayHaveNickname);
    // Clears away the refusal of an earlier attempt.
    Refusal.SetVisible(false);
    Show();
}

void PlayerRenameDialog::OnValidateClick() {
    SportsPlayer& player = Require(selectedPlayer, "the player to rename");
    // On a refusal the sheet stays open with what was typed, and onRenamed is not called.
    if (!CoachRoster::Rename(player, NameInput.Text(), JerseyInput.Text(), NicknameInput.Text())) {
        Refusal.SetText(GetString("player_rename_invalid"));
        return Refusal.SetVisible(true);
    }
    Hide();
    // Calling an empty std::function throws, so an owner that set no callback is passed over.
    if (onRenamed) onRenamed();
}

std::vector<std::string> TraitsDialog::GetListTraitsToDisplay(const SportsPlayer& player) {
    std::vector<std::string> labels;
    for (const WillTrait& trait : WillEngine::GetInstance().GetTraitsForPlayer(player)) labels.push_back(trait.Label);
    return labels;
}

void TraitsDialog::Show(const SportsPlayer& player) {
    TraitsContainer.Clear();
    for (const std::string& label : GetListTraitsToDisplay(player))
        TraitsContainer.Add<AwardChipCell>().SetAward(label);
    Show();
    // Sent here and not from the button, so any caller that opens the traits is counted.
    SendEvent(AnalyticsConstants::EVENT_TRAITS_SHOW);
}

}  // namespace torvek

#include "moc_PlayerDialogs.cpp"
