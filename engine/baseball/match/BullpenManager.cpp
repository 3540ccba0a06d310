/*
 * Runs one team's bullpen through a game. The coach's request, the runs allowed and the relievers
 * used are kept as state, and getNextReliever turns them into a choice: a named request first,
 * then the closer, then the next man in list order if a change is due. Choosing also uses up the
 * request and updates the records, so it is not a mere query. The order of the reliever list is
 * the order of succession, and its last man is never taken out for runs or energy.
 */
#include "engine/baseball/match/BullpenManager.h"

#include <algorithm>
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/core/model/Lists.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MAX_MARGIN_FOR_CLOSER = 2;
constexpr int MIN_CLOSER_ENERGY = 50;

}  // namespace

const serial::RecordType BullpenManager::RECORD_TYPE =
    serial::RecordType::Of<BullpenManager>("TorvekEngine20.Models.BullpenManager");

// An unknown id and an empty list both give 0, the same as the first pitcher. Use getPitcherById
// first where the difference matters.
int BullpenManager::getPitcherIndex(const BaseballPitcherList& list, std::string_view pitcherId) {
    const auto found = std::ranges::find(list, pitcherId, &SportsPlayer::id);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

std::shared_ptr<BaseballPitcher> BullpenManager::getPitcherById(const BaseballPitcherList& list,
                                                                std::string_view pitcherId) {
    return FindById(list, pitcherId);
}

std::shared_ptr<BaseballPitcher> BullpenManager::getNextReliever(const BaseballPitcherList& listBullpenPitchers,
                                                                 int currentInning, int runsDifferential) {
    // The choice must come before the request is cleared, since ChooseReliever reads it.
    auto pitcher = listBullpenPitchers.at(ChooseReliever(listBullpenPitchers, currentInning, runsDifferential));
    isChangedRequested = false;
    requestPitcherId.clear();
    hasBullpenBeenCalled = true;

    // A reliever who merely stays in keeps his count of runs; only a different man starts again
    // from 0.
    if (pitcher->id != currentRelieverId) {
        currentRelieverId = pitcher->id;
        currentRelieverAllowedRuns = 0;
    }
    // The pitch count restarts only at a reliever's first appearance, when he also joins the used
    // list and stops being eligible as closer.
    if (!hasRelieverPlayed(*pitcher)) {
        listUsedRelieversId.push_back(pitcher->id);
        CurrentPitchesCount = 0;
    }
    return pitcher;
}

// Before any reliever is in, the current index falls back to 0 and there is no successor, so the
// first man comes in. Later, with four relievers, a due change moves index 2 to 3, while index 3
// stays because 4 is past the end.
int BullpenManager::ChooseReliever(const BaseballPitcherList& relievers, int currentInning,
                                   int runsDifferential) const {
    // The lookup is needed because getPitcherIndex would quietly turn an absent man into the first
    // one.
    if (isChangedRequested && getPitcherById(relievers, requestPitcherId)) {
        return getPitcherIndex(relievers, requestPitcherId);
    }
    if (ShouldChangeForCloser(relievers, currentInning, runsDifferential)) {
        Logger::Log("Bring on the closer!");
        // GetCloser cannot be null here, as ShouldChangeForCloser has just found him.
        return getPitcherIndex(relievers, GetCloser(relievers)->id);
    }

    // A request for somebody who has since left the bullpen counts for nothing.
    const bool isAnybodyWanted = isChangedRequested && requestPitcherId.empty();
    const bool isChangeDue = isAnybodyWanted || shouldChangeRelieverBecauseOfRunsOrEnergy(relievers);
    const int current = getPitcherIndex(relievers, currentRelieverId);
    const bool hasSuccessor = !currentRelieverId.empty() && current + 1 < std::ssize(relievers);
    return isChangeDue && hasSuccessor ? current + 1 : current;
}

// The list must not be empty, since back() has no element to return then. Both callers test for
// that first.
bool BullpenManager::IsLastRelieverIn(const BaseballPitcherList& relievers) const {
    return relievers.back()->id == currentRelieverId;
}

bool BullpenManager::shouldChangeRelieverBecauseOfRunsOrEnergy(const BaseballPitcherList& listBullpenPitchers) const {
    if (listBullpenPitchers.empty() || IsLastRelieverIn(listBullpenPitchers)) return false;
    // The limit is 2, so the third run is the one that takes him out.
    if (currentRelieverAllowedRuns > RUNS_BEFORE_RELIEVER_CHANGE) return true;
    const auto current = getPitcherById(listBullpenPitchers, currentRelieverId);
    // With no current reliever in the list there is nobody to tire, and the answer is no.
    return current && current->energy == 0;
}

// Applies to the last regular inning alone, not to extra innings. The game passes the margin
// without a sign, so a closer can come in when his team is 2 runs behind as well as 2 ahead.
bool BullpenManager::ShouldChangeForCloser(const BaseballPitcherList& listBullpenPitchers, int currentInning,
                                           int runsDifferential) const {
    if (currentInning != BaseballGameConsts::INNINGS_PER_MATCH || runsDifferential > MAX_MARGIN_FOR_CLOSER)
        return false;
    if (listBullpenPitchers.empty() || IsLastRelieverIn(listBullpenPitchers)) return false;
    const auto closer = GetCloser(listBullpenPitchers);
    return closer && closer->energy >= MIN_CLOSER_ENERGY;
}

std::shared_ptr<BaseballPitcher> BullpenManager::GetCloser(const BaseballPitcherList& listBullpenPitchers) const {
    // Leaving out used pitchers means that a closer who is already in does not set off another
    // change for himself.
    return ListExtensions::FirstOrDefault(listBullpenPitchers, [this](const auto& pitcher) {
        return pitcher->IsSetAsCloser && !hasRelieverPlayed(*pitcher);
    });
}

// A later call replaces an earlier one, and the request stands until getNextReliever uses it up.
void BullpenManager::callToBullpen(std::string relieverId) {
    isChangedRequested = true;
    requestPitcherId = std::move(relieverId);
}

void BullpenManager::increaseAllowedRuns() {
    // An empty id means that the starter is still in. Past this point one counter runs for the
    // whole bullpen and the other only for the current man.
    if (currentRelieverId.empty()) return;
    ++bullpenAllowedRuns;
    ++currentRelieverAllowedRuns;
}

bool BullpenManager::hasRelieverPlayed(const BaseballPitcher& pitcher) const {
    return ListExtensions::Contains(listUsedRelieversId, pitcher.id);
}

// True for the man who is in now. While no reliever has come in, the index falls back to 0 and the
// first in the list matches.
bool BullpenManager::hasRelieverFinished(const BaseballPitcherList& listBullpenPitchers,
                                         const BaseballPitcher& pitcher) const {
    return !listBullpenPitchers.empty() &&
           listBullpenPitchers[getPitcherIndex(listBullpenPitchers, currentRelieverId)]->id == pitcher.id;
}

// The pending request and the used list are included, so a game restored from these fields keeps
// them.
void BullpenManager::Fields(serial::Visitor& field) {
    field("CurrentPitchesCount", CurrentPitchesCount);
    field("currentRelieverId", currentRelieverId);
    field("bullpenAllowedRuns", bullpenAllowedRuns);
    field("currentRelieverAllowedRuns", currentRelieverAllowedRuns);
    field("listUsedRelieversId", listUsedRelieversId);
    field("isChangedRequested", isChangedRequested);
    field("requestPitcherId", requestPitcherId);
    field("hasBullpenBeenCalled", hasBullpenBeenCalled);
}

}  // namespace torvek
