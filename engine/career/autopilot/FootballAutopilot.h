#pragma once

#include "engine/career/autopilot/Autopilot.h"

namespace torvek {

// Lets the day step play the coach's game with the others, drafts as a computer team would, and keeps the squads
// under contract.
class FootballAutopilot final : public Autopilot {
private:
    void PlayGame() override;
    void RunDraft() override;
    void ManageRoster() override;
};

}  // namespace torvek
