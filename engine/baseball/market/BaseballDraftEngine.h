#pragma once

#include <memory>

#include "engine/core/rules/CommonDraftEngine.h"

namespace torvek {

class BaseballSeason;

// A computer team drafts for its weaker side, batting or pitching, whoever suits its draft strategy best.
class BaseballDraftEngine final : public CommonDraftEngine {
public:
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, IPersonaEngine& personaEngine,
                                                      const SportsTeam& team) override;

    // Holds all three rounds, choosing for the coach too, then signs, saves and mails the grades. `season` is the
    // store's. Does nothing unless the draft is open.
    static void RunDraft(BaseballSeason& season);
};

}  // namespace torvek
