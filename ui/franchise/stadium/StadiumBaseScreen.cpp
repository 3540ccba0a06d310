/*
 * Fills the header that the stadium screens share and gives them helpers for prices, arena
 * pictures and refusals. OnNavigateTo sets the stadium pointer that IsAccepted reads, so a derived
 * screen has to call it before asking for an outcome.
 */
#include "ui/franchise/stadium/StadiumBaseScreen.h"

#include <algorithm>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

using StadiumOffice::Outcome;

// Pairs an outcome with the text that explains it; Done has no entry because it needs no
// explanation.
constexpr std::pair<Outcome, const char*> REFUSAL_KEYS[] = {
    {Outcome::GameInProgress, "stadium_error_game_progress"},
    {Outcome::AlreadyBuilding, "stadium_shop_already_building"},
    {Outcome::NoFreeSpot, "stadium_max_shops_error"},
    {Outcome::NoSpotLeftToBuy, "stadium_max_spots_error"},
    {Outcome::NotEnoughMoney, "stadium_new_shop_error_money"},
};

}  // namespace

void StadiumBaseScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Fetched on the way back too, so the balance reflects what was spent on another screen.
    stadium = StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(coachTeam->id);
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamHeaderLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    MoneyCellLabel.SetText(PriceText(Require(stadium, "the coach's stadium").Money));
}

std::string StadiumBaseScreen::PriceText(double price) {
    return GetString("stadium_price_formatter", Strings::FormatKNumber(price));
}

std::string StadiumBaseScreen::ArenaImage(int size) {
    // Sizes outside 0 to MAX_SIZE fall back to the nearest end, so the name stays within that
    // range of pictures.
    return "gfx/stadium/arena_" + std::to_string(std::clamp(size, 0, Stadium::MAX_SIZE));
}

bool StadiumBaseScreen::IsAccepted(Outcome outcome) {
    for (const auto& [refusal, key] : REFUSAL_KEYS) {
        if (refusal == outcome) Refuse(key, stadium->Name);
    }
    return outcome == Outcome::Done;
}

}  // namespace torvek

#include "moc_StadiumBaseScreen.cpp"
