#pragma once

#include <memory>

#include "engine/core/rules/CommonDraftEngine.h"

namespace torvek {

// A computer team drafts by need alone, on purpose: it does not look at ratings.
class BasketballDraftEngine final : public CommonDraftEngine {
public:
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, IPersonaEngine& /*personaEngine*/,
                                                      const SportsTeam& team) override {
        return FirstProspectByNeed(draftClass, team);
    }
};

}  // namespace torvek
