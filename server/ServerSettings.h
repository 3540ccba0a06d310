#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvek {
namespace serial {
class Visitor;
}

// An energy that games use up and that comes back one unit at a time.
struct EnergyRule {
    int maximum = 0;
    int refillMinutes = 0;

    void Fields(serial::Visitor& field);
};

// The rules that the game leaves to its services. An operator overrides them entry by entry in "server.json".
struct ServerSettings {
    // The defaults, overridden by the "server.json" of that folder when there is one. Throws when it is unusable.
    static ServerSettings Load(const std::filesystem::path& dataFolder);

    // Throws when a value would make the rules meaningless.
    void Validate() const;

    void Fields(serial::Visitor& field);

    EnergyRule rankedEnergy{5, 60};
    EnergyRule contestEnergy{2, 360};
    EnergyRule sagaEnergy{10, 30};
    EnergyRule liveEventEnergy{5, 60};
    int energyForAnAd = 1;  // once a UTC day, for ranked and for contest games each

    int startingElo = 1200;
    int eloFactor = 32;
    std::vector<int> leagueFloors{1100, 1250, 1400, 1550, 1700};  // the first league also takes all below
    int divisionsInALeague = 3;
    int nearestOpponents = 5;

    int contestWinPoints = 10;
    int contestLossPoints = 2;

    int passXpForAWin = 20;
    int passXpForALoss = 10;
    int passXpForASagaGame = 5;

    std::vector<int> gamesForRanks{10, 30, 60, 100, 160, 250, 400, 600, 1000};  // to reach level 2, 3, ...

    std::string privateFranchiseCode = "BASELINE";
};

}  // namespace torvek
