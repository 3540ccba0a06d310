#pragma once

#include <memory>

#include "engine/core/rules/CommonDraftEngine.h"

namespace torvek {

// A computer team drafts the first prospect, in class order, who plays where it needs somebody most.
class FootballDraftEngine final : public CommonDraftEngine {
public:
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, IPersonaEngine& personaEngine,
                                                      const SportsTeam& team) override;
};

}  // namespace torvek
