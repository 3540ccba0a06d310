#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/baseball/roster/BaseballPitcher.h"
#include "platform/serial/Record.h"

namespace torvek {

// One team's relief pitching in one game: who comes in, when he goes, and who has pitched.
// The list that its operations take is always the team's ListRelievers.
class BullpenManager final : public serial::Record {
public:
    static constexpr int RUNS_BEFORE_RELIEVER_CHANGE = 2;

    static int getPitcherIndex(const BaseballPitcherList& list, std::string_view pitcherId);  // 0 when he is not in it
    static std::shared_ptr<BaseballPitcher> getPitcherById(const BaseballPitcherList& list, std::string_view pitcherId);

    // Who pitches from now on, which may be the reliever who is already in. Throws for an empty list.
    std::shared_ptr<BaseballPitcher> getNextReliever(const BaseballPitcherList& listBullpenPitchers, int currentInning,
                                                     int runsDifferential);
    bool shouldChangeRelieverBecauseOfRunsOrEnergy(const BaseballPitcherList& listBullpenPitchers) const;
    bool ShouldChangeForCloser(const BaseballPitcherList& listBullpenPitchers, int currentInning,
                               int runsDifferential) const;
    // The first appointed closer who has not pitched yet, or null.
    std::shared_ptr<BaseballPitcher> GetCloser(const BaseballPitcherList& listBullpenPitchers) const;

    // The coach's request. An empty id leaves the choice to the bullpen.
    void callToBullpen(std::string relieverId);
    bool hasCalledForPitchingChange() const { return isChangedRequested; }
    bool HasBullpenBeenCalled() const { return hasBullpenBeenCalled; }

    void increaseAllowedRuns();  // a starter's runs do not count
    void AddPitchesToCount(int pitches) { CurrentPitchesCount += pitches; }
    bool hasRelieverPlayed(const BaseballPitcher& pitcher) const;
    bool hasRelieverFinished(const BaseballPitcherList& listBullpenPitchers, const BaseballPitcher& pitcher) const;

    SERIAL_RECORD();

    int CurrentPitchesCount = 0;    // of whoever came in last, the starter included
    std::string currentRelieverId;  // empty while the starter pitches
    int bullpenAllowedRuns = 0;
    int currentRelieverAllowedRuns = 0;
    std::vector<std::string> listUsedRelieversId;
    bool isChangedRequested = false;
    std::string requestPitcherId;
    bool hasBullpenBeenCalled = false;

private:
    int ChooseReliever(const BaseballPitcherList& relievers, int currentInning, int runsDifferential) const;
    bool IsLastRelieverIn(const BaseballPitcherList& relievers) const;
};

}  // namespace torvek
