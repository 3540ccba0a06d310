#pragma once

#include "engine/basketball/IBasketballNarrative.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"

namespace torvek {

// The basketball inbox: the shared mails in their default style, and the league's own preseason projections.
class BasketballPostmanEngine final : public BasePostmanEngine, public IBasketballPostmanEngine {
public:
    using BasePostmanEngine::SendYearProjectionsMessage;

    void SendYearProjectionsMessage(const BasketballSeason& season, const std::string& coachTeamId) override;
};

}  // namespace torvek
