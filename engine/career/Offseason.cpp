/*
 * Runs one step of the offseason through the current sport's wiring, then saves the season and
 * after it the farm team.
 */
#include "engine/career/Offseason.h"

#include <stdexcept>

#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/league/SeasonStore.h"

namespace torvek::Offseason {
namespace {

// The step points to a virtual method, so the call runs the plugged-in sport's own version.
void PlayAndSave(void (SportWiring::*step)()) {
    SportWiring& sport = SportWiring::Current();
    if (!sport.RequireSeason()->isOffseason) throw std::logic_error("The career is not in its offseason");

    (sport.*step)();
    sport.Store().SaveSeason(true);
    DataContainer::Instance().saveMinorTeam();
}

}  // namespace

void Advance() {
    PlayAndSave(&SportWiring::AdvanceOffseason);
}

void End() {
    PlayAndSave(&SportWiring::EndOffseason);
}

}  // namespace torvek::Offseason
