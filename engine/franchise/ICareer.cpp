/*
 * Holds the running career in one process-wide place, where engines reach it without knowing its
 * sport.
 */
#include "engine/franchise/ICareer.h"

#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/util/Require.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

struct Socket {
    std::shared_ptr<ICareer> career;
};

}  // namespace

// Replaces the career plugged in before and gives up this share of it, so a reference from Current
// should not be kept across this call.
void ICareer::Plug(std::shared_ptr<ICareer> career) {
    ProcessWide<Socket>().career = std::move(career);
}

ICareer& ICareer::Current() {
    return Require(ProcessWide<Socket>().career, "career");
}

SportsTeam& ICareer::GetCoachTeam() {
    const std::string teamId = DataContainer::Instance().getPlayerTeamId();
    // Throws when there is no season yet, and also when the season does not know the coach's team.
    return Require(Require(GetSeason(), "season").getTeamById(teamId), "coach's team");
}

}  // namespace torvek
