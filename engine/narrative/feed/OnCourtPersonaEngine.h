/*
 * Declares the courtside commentator, which holds at most one remark for the display to collect.
 * The caller reads the text and the featured player, then calls OnTextDisplayed to make room for
 * the next remark.
 */
#pragma once

#include <string>

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/narrative/feed/PersonaCourtSamples.h"

namespace torvek {

// The voice at courtside: remarks on some of a game's highlights, the rarer ones more often.
class OnCourtPersonaEngine final : public IOnCourtPersonaEngine {
public:
    static constexpr char OFFENSIVE_PLAYER_TOKEN[] = "OPLAYER";
    static constexpr char DEFENSIVE_PLAYER_TOKEN[] = "DPLAYER";

    // Copies the samples, so later changes to the caller's object have no effect here. A remark
    // already waiting is kept.
    void Init(const PersonaCourtSamples& samples) override { personaData = samples; }

    void OnDunk(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) override;
    void OnThreePointer(const BasketballPlayer& oPlayer) override;
    void OnSteal(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) override;
    void OnBlock(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) override;
    void OnAndOne(const BasketballPlayer& oPlayer) override;
    void OnHotStreak(const BasketballPlayer& oPlayer) override;

    // An empty string means there is nothing to show.
    std::string GetTextToDisplay() const override { return textToDisplay; }
    std::string GetFeaturedPlayerId() const override { return featuredPlayerId; }
    // Clears the text alone; the featured player's id stays until another remark replaces it.
    void OnTextDisplayed() override { textToDisplay.clear(); }

private:
    void MaybeRemark(PersonaCourtSample::Trigger trigger, int chance, const BasketballPlayer& featured,
                     const BasketballPlayer& oPlayer, const BasketballPlayer* dPlayer);

    PersonaCourtSamples personaData;
    std::string textToDisplay;
    std::string featuredPlayerId;
};

}  // namespace torvek
