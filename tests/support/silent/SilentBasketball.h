#pragma once

#include "engine/basketball/IBasketballNarrative.h"
#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek::test {

// Neither name added here occurs in SilentPersona, so no using-declaration is needed.
class SilentBasketballPersona : public SilentPersona, public IBasketballPersonaEngine {
public:
    void generateMessagesForGame(const IStringProvider&, const BasketballGameScore&, const SportsTeam&,
                                 const SportsTeam&, bool, const std::string&) override {}
    void AddDpoyMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&, IPostmanEngine&) override {}
};

// The using-declaration keeps the inherited SendYearProjectionsMessage from being hidden by the
// overload for a BasketballSeason.
class SilentBasketballPostman : public SilentPostman, public IBasketballPostmanEngine {
public:
    using SilentPostman::SendYearProjectionsMessage;
    void SendYearProjectionsMessage(const BasketballSeason&, const std::string&) override {}
};

class SilentOnCourtPersona : public IOnCourtPersonaEngine {
public:
    void Init(const PersonaCourtSamples&) override {}
    void OnDunk(const BasketballPlayer&, const BasketballPlayer&) override {}
    void OnThreePointer(const BasketballPlayer&) override {}
    void OnSteal(const BasketballPlayer&, const BasketballPlayer&) override {}
    void OnBlock(const BasketballPlayer&, const BasketballPlayer&) override {}
    void OnAndOne(const BasketballPlayer&) override {}
    void OnHotStreak(const BasketballPlayer&) override {}
    // Empty whatever happened on court, because the event calls above store nothing.
    std::string GetTextToDisplay() const override { return {}; }
    std::string GetFeaturedPlayerId() const override { return {}; }
    void OnTextDisplayed() override {}
};

}  // namespace torvek::test
