#pragma once

namespace torvek {
class FootballTeam;
}

namespace torvek::FootballTeamHelper {

// Puts the roster in the order from which a game reads its players by index: the offense, the defense and the special
// team, each with its best starters first, by position code, and then its reserves by rating.
void organizeTeam(FootballTeam& team);

}  // namespace torvek::FootballTeamHelper
