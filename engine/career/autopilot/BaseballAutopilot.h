#pragma once

#include "engine/career/autopilot/Autopilot.h"

namespace torvek {

// Leaves each game to the day step, drafts as a computer team would, takes the best-rated prospect found abroad, and
// keeps a full roster under contract.
class BaseballAutopilot final : public Autopilot {
private:
    void PlayGame() override;
    void RunDraft() override;
    void ManageRoster() override;
};

}  // namespace torvek
