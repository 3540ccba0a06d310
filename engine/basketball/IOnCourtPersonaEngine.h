#pragma once

#include <string>

namespace torvek {

class BasketballPlayer;
struct PersonaCourtSamples;

// Live commentary, as a mailbox of one line: the match engine reports actions, and the game screen takes the line.
// While a line waits, further actions go unremarked.
class IOnCourtPersonaEngine {
public:
    virtual ~IOnCourtPersonaEngine() = default;

    virtual void Init(const PersonaCourtSamples& samples) = 0;

    // `oPlayer` has the ball and `dPlayer` defends.
    virtual void OnDunk(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) = 0;
    virtual void OnThreePointer(const BasketballPlayer& oPlayer) = 0;
    virtual void OnSteal(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) = 0;
    virtual void OnBlock(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) = 0;
    virtual void OnAndOne(const BasketballPlayer& oPlayer) = 0;
    virtual void OnHotStreak(const BasketballPlayer& oPlayer) = 0;

    // The waiting line, or an empty text.
    virtual std::string GetTextToDisplay() const = 0;
    virtual std::string GetFeaturedPlayerId() const = 0;
    virtual void OnTextDisplayed() = 0;
};

}  // namespace torvek
