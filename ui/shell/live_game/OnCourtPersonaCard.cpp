/*
 * Shows a commentary line with a team logo for 2.5 seconds, then hides it.
 */
#include "ui/shell/live_game/OnCourtPersonaCard.h"

namespace torvek {
namespace {

constexpr Clock::Milliseconds READING_TIME{2500};
constexpr Clock::Milliseconds FADE_TIME{250};

}  // namespace

void OnCourtPersonaCard::Show(std::string text, std::string teamLogo) {
    if (isShowing) co_return;
    isShowing = true;
    TeamLogo.SetSprite(teamLogo);
    OnCourtText.SetText(text);
    CardGroup.SetOpacity(1);
    CardGroup.Play();

    co_await Delay(READING_TIME);
    CardGroup.SetOpacity(0);
    // isShowing stays true through these 250 ms, so no new line interrupts the fade.
    co_await Delay(FADE_TIME);
    isShowing = false;
}

}  // namespace torvek

#include "moc_OnCourtPersonaCard.cpp"
