/*
 * Presents one player of the coach's team on a card, then closes after the animation. A forward
 * visit finds the player from the navigation arguments and fills the card, and OnAnimationFinished
 * later starts the delayed close.
 */
#include "ui/roster/player_arrival/PlayerArrivalScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/career/ICareerReporter.h"
#include "engine/core/services/AnalyticsConstants.h"

namespace torvek {
namespace {

// Milliseconds that the card stays up after its animation, here two and a half seconds.
constexpr int LINGER_MS = 2500;

}  // namespace

REGISTER_SCREEN(PlayerArrivalScreen, "PlayerArrivalScreen");

std::string_view PlayerArrivalScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_PLAYER_ARRIVAL;
}

void PlayerArrivalScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Returning here neither fills the card again nor sends the arrival event twice.
    if (fromBack) return;

    const auto* details = args.As<PlayerDetailsArgs>();
    const auto selectedPlayer = details ? coachTeam->getBasketballPlayerById(details->PlayerId) : nullptr;
    // With no arguments, or a player who is not found in the coach's team, there is nothing to
    // present, so the screen closes at once.
    if (!selectedPlayer) return Finish();

    Card.SetPlayer(*selectedPlayer, *coachTeam);
    if (ICareerReporter* reporter = ICareerReporter::Find()) {
        reporter->SendEvent(AnalyticsConstants::SCREEN_PLAYER_ARRIVAL, {{"player", selectedPlayer->name}});
    }
}

void PlayerArrivalScreen::OnAnimationFinished() {
    FinishSoon(LINGER_MS);
}

}  // namespace torvek

#include "moc_PlayerArrivalScreen.cpp"
