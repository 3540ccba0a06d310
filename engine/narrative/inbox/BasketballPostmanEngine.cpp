/*
 * Ranks the league's clubs by projected wins, highest first, and hands them to the shared
 * overload, which numbers them in that order and mails the list.
 */
#include "engine/narrative/inbox/BasketballPostmanEngine.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {

void BasketballPostmanEngine::SendYearProjectionsMessage(const BasketballSeason& season,
                                                         const std::string& coachTeamId) {
    const auto ranking = ListExtensions::OrderByDescending(season.ListTeams, &BasketballTeam::GetProjectedWins);
    SendYearProjectionsMessage(RefList<SportsTeam>(ranking), coachTeamId);
}

}  // namespace torvek
