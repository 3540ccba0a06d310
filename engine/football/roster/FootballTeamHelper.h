#pragma once

#include <memory>
#include <vector>

namespace torvek {
class FootballPlayer;
class FootballTeam;
using FootballPlayerList = std::vector<std::shared_ptr<FootballPlayer>>;
}  // namespace torvek

namespace torvek::FootballTeamHelper {

// Puts the roster in the order from which a game reads its players by index: the offense, the defense and the special
// team, each with its best starters first, by position code, and then its reserves by rating.
void organizeTeam(FootballTeam& team);

// The three steps, each over players rated best first: it appends that squad's starters, by position code, and then
// its reserves.
void reorganizeOffense(FootballPlayerList& roster, const FootballPlayerList& rated);
void organizeDefenseTeam(FootballPlayerList& roster, const FootballPlayerList& rated);
void organizeSpecialTeam(FootballPlayerList& roster, const FootballPlayerList& rated);

}  // namespace torvek::FootballTeamHelper
