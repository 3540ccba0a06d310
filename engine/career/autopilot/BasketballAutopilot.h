#pragma once

#include "engine/career/autopilot/Autopilot.h"

namespace torvek {

// Skips through each game, drafts as a computer team would, and keeps a dozen players under contract.
class BasketballAutopilot final : public Autopilot {
private:
    void PlayGame() override;
    void RunDraft() override;
    void ManageRoster() override;
};

}  // namespace torvek
