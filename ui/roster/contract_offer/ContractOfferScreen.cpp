/*
 * Lets the coach set the years and the yearly money of one offer and send it. Open finds the
 * player from the navigation arguments and sets the opening terms; each button then changes one
 * term and calls UpdateContractPlayerInfo, which checks the offer against the remaining budget
 * again and redraws it. OnValidateClick sends the offer, saves the season and closes the screen.
 * If no player is found, the screen closes itself after a short wait.
 */
#include "ui/roster/contract_offer/ContractOfferScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/rules/CoachOffers.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/Markup.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

// The buttons stop at these two bounds. OnValidateClick has a lower limit of its own,
// CoachOffers::MIN_MONEY.
constexpr double LOWEST_MONEY = 0.5;
constexpr double HIGHEST_MONEY = 100;
// Levels count from zero, so this is the one that the favourite player's screen shows as 5.
constexpr int LIFETIME_FAVORITE_LEVEL = 4;
constexpr int NOT_FOUND_WAIT_MS = 32;

}  // namespace

REGISTER_SCREEN(ContractOfferScreen, "ContractOfferScreen");

std::string_view ContractOfferScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_CONTRACT_OFFER;
}

void ContractOfferScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the terms the coach has already set; Open would put the opening ones in
    // their place.
    if (const auto* offer = args.As<ContractOfferArgs>(); offer && !fromBack) Open(*offer);
    // The player is null if the arguments were of another type, or if the team or the player was
    // not found.
    selectedPlayer ? UpdateUi() : FinishSoon(NOT_FOUND_WAIT_MS);
}

void ContractOfferScreen::Open(const ContractOfferArgs& args) {
    // Free agents are kept in a team of their own, so TeamId is not read for them.
    const auto selectedTeam = args.IsFreeAgent ? season->GetFreeAgentsTeam() : season->getTeamById(args.TeamId);
    selectedPlayer = selectedTeam ? selectedTeam->getBasketballPlayerById(args.PlayerId) : nullptr;
    if (!selectedPlayer) return;

    // This has to be settled first, as the opening money, the remaining budget and the label's
    // text all depend on it.
    isExtensionContract = CoachOffers::IsExtension(*coachTeam, *selectedPlayer);
    contractOfferedMoney = CoachOffers::GetOpeningMoney(*selectedPlayer, isExtensionContract);
    contractProposedYears = selectedPlayer->getYearsWantedForContract();
    RemainingMoneyLabel.SetText(
        GetString(isExtensionContract ? "contract_remaining_budgect_extension" : "contract_remaining_budgect",
                  GetRemainingMoney()));
}

BasketballPlayer& ContractOfferScreen::Player() const {
    return Require(selectedPlayer, "the player to sign");
}

double ContractOfferScreen::GetRemainingMoney() const {
    return CoachOffers::GetRemainingMoney(*season, *coachTeam, isExtensionContract);
}

void ContractOfferScreen::UpdateUi() {
    const BasketballPlayer& player = Player();
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    PlayerName.SetText(player.name);
    PlayerHeader.SetText(GetString("contract_player_header", GetStringArray("player_level").at(player.playerLevel),
                                   GetStringArray("player_positions").at(player.Position), player.age));

    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    // Both conditions must hold: he is the favourite player and has reached the level.
    LifetimeContractButton.SetVisible(goals.GetFavoritePlayerId() == player.id &&
                                      goals.GetPlayerCurrentLevel(player) >= LIFETIME_FAVORITE_LEVEL);
    UpdateContractPlayerInfo();
}

// Everything that depends on the terms is redrawn here, so each method that changes one must end
// with this call.
void ContractOfferScreen::UpdateContractPlayerInfo() {
    const double remaining = GetRemainingMoney();
    const bool canPay = remaining >= contractOfferedMoney;
    YearsLabel.SetText(contractProposedYears);
    MoneyField.SetText(GetString("contract_offer_money", contractOfferedMoney));
    // An offer of 5 with 20 left fills a quarter of the bar. One that is too high fills it whole,
    // as 1 of 1, and in red, instead of passing a share above the total.
    BudgetShare.SetValue(canPay ? contractOfferedMoney : 1, canPay ? remaining : 1);
    BudgetShare.SetColor(canPay ? ColorUtils::GreenChipColor : ColorUtils::RedChipColor);
    ValidateButton.SetEnabled(canPay);

    const std::string summary =
        GetString("contract_offer_formatter", Markup::Escape(Player().name), contractProposedYears,
                  Strings::pluralize(GetString("contract_year"), contractProposedYears), contractOfferedMoney);
    SummaryLabel.SetText(canPay ? summary : summary + "\n\n" + GetString("contract_not_enough_money"));
}

void ContractOfferScreen::ChangeYears(int step) {
    if (Player().HasInternationalContract()) return ToastWithTranslation("scouting_contract_error");
    // A lifetime offer is above the usual limit: it comes down year by year, and drops to the limit when raised.
    const int years = contractProposedYears + step;
    // Going down, only the floor of 1 applies, so a step down from 1 year stays at 1. Capping at
    // MAX_YEARS there too would make a lifetime offer fall to the limit at the first step.
    contractProposedYears = step > 0 ? std::min(years, CoachOffers::MAX_YEARS) : std::max(years, 1);
    UpdateContractPlayerInfo();
}

void ContractOfferScreen::OnLifetimeContractClick() {
    contractProposedYears = SportsContract::LIFETIME_DURATION;
    UpdateContractPlayerInfo();
}

// Tenths do not add up exactly, and an offer that shows as 1.0 must not be refused as less.
void ContractOfferScreen::ChangeMoney(double step) {
    // From 1.2 a step of -0.1 may give 1.0999999; times 10 and rounded that is 11, and so 1.1. The
    // clamp comes last: taking 1 from 1 gives 0, which becomes 0.5, and adding 1 again then gives
    // 1.5.
    contractOfferedMoney = std::clamp(std::round((contractOfferedMoney + step) * 10) / 10, LOWEST_MONEY, HIGHEST_MONEY);
    UpdateContractPlayerInfo();
}

void ContractOfferScreen::OnValidateClick() {
    BasketballPlayer& player = Player();
    if (contractOfferedMoney < CoachOffers::MIN_MONEY)
        return ToastWithTranslation("contract_offer_money_error", player.name);
    // Once an offer has gone out, another tap must not send a second one.
    if (hasValidated) return;

    hasValidated = CoachOffers::Send(*season, *coachTeam, player, contractProposedYears, contractOfferedMoney,
                                     isExtensionContract);
    // If the offer was not sent, the screen stays open with its terms and the coach can try again.
    if (!hasValidated) return;
    BasketballDataContainer::Instance().SaveSeason(false);
    ToastWithTranslation("contract_offer_sent", player.name);
    Finish();
}

}  // namespace torvek

#include "moc_ContractOfferScreen.cpp"
