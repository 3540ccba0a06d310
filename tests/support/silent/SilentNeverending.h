#pragma once

#include "engine/core/narrative/INeverendingEngine.h"

namespace torvek::test {

// A story in which nothing happens. A test overrides the calls that it wants to see.
class SilentNeverending : public virtual INeverendingEngine {
public:
    void Init() override {}
    void createNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override {}
    bool onSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override { return {}; }
    void onSeasonFinished(PlayerProfile&, SportsTeam&, SportsTeam*, bool, IPostmanEngine&) override {}
    bool hasStartedVoskarChapter(const PlayerProfile&) override { return {}; }
    void disableRivalry(PlayerProfile&, SportsTeam&) override {}
    void sendBallparkSponsorMessage(const SportsTeam&, IPostmanEngine&) override {}
};

}  // namespace torvek::test
