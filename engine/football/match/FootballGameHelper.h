#pragma once

#include <span>

namespace torvek {

class FootballGameStrategy;
class FootballPlayer;
class FootballTeam;
class Squad;

// The two calls of a play, and the coaching styles of the teams that run them.
struct PlayCalls {
    const FootballGameStrategy& offenseStrategy;
    const FootballGameStrategy& defenseStrategy;
    bool hasCountered;
    int offenseCoachingStrategy;
    int defenseCoachingStrategy;
};

// The duels that decide a play. They read the players' career rates and line ratings, and change nothing.
namespace FootballGameHelper {

// True when the defender gets past his blocker.
bool tryToPassGuard(const FootballPlayer& offender, const FootballPlayer& defender, bool hasCountered,
                    bool isRunningPlay);
bool tryToSackQb(const FootballPlayer& quaterback, const FootballPlayer& defender, bool hasCountered);
int getSackMalusForQuaterback(const Squad& listSackingPlayers, bool hasCountered);
bool tryToFumble(const FootballPlayer& quaterback);

// The yards of the throw, 0 when it misses. `malus` is in percentage points.
int tryToMakePass(const FootballPlayer& quarterback, int malus, const PlayCalls& calls);
bool tryToReceivePass(const FootballPlayer& receiver, int yards, bool hasCountered);
bool tryToIntercept(const FootballPlayer& defender, bool hasCountered);

// The yards of a run, or of the run after a catch. They may be negative.
int tryToRush(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay, const PlayCalls& calls);

bool tryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal);

// One of the play's targets, else a wide receiver or tight end, else the halfback's slot.
FootballPlayer& getBestReceiver(const Squad& listPlayersOnOffense, const FootballGameStrategy& strategy);
FootballPlayer& GetRunner(const Squad& listPlayersOnOffense, const FootballGameStrategy& strategy);

// Null when there is none.
FootballPlayer* getRandomPlayerAtPosition(const Squad& listPlayers, std::span<const int> listPlayerPositions);
FootballPlayer* getPlayerAtPosition(const FootballTeam& team, int position);

// The share of its games that a team should have won, going by its points; 0 before it has scored.
double GetPythagoreanProjection(const FootballTeam& team);

}  // namespace FootballGameHelper
}  // namespace torvek
