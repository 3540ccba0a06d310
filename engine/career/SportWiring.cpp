/*
 * Narrows the plugged-in career to the sport's wiring, and its season to a scheduled one. A career
 * of another type makes the reference cast throw.
 */
#include "engine/career/SportWiring.h"

#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/util/Require.h"

namespace torvek {

SportWiring& SportWiring::Current() {
    return dynamic_cast<SportWiring&>(ICareer::Current());
}

void SportWiring::SaveSeason() {
    Store().SaveSeason(false);
}

std::shared_ptr<ScheduledSeason> SportWiring::RequireSeason() {
    auto season = std::dynamic_pointer_cast<ScheduledSeason>(GetSeason());
    // The cast gives null both for no season and for one of another type.
    Require(season, "season");
    return season;
}

}  // namespace torvek
