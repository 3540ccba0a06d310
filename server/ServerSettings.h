#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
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
    // The defaults, overridden entry by entry by the "server.json" of that folder when there is one. Throws
    // std::invalid_argument, naming the file and the entry, when the file is not one JSON object, names an entry that
    // does not exist, or gives one a value of another type or out of its range.
    static ServerSettings Load(const std::filesystem::path& dataFolder);

    // Throws std::invalid_argument when a value is out of its entry's range or would make the rules meaningless.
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

    // The connections, all served by a few threads; one that waits for bytes holds only its memory.
    int maxConnections = 10000;         // open at once, within the process's file limit; more wait for a place
    int connectionsFromAnAddress = 32;  // open at once from one address (an IPv6 one by its first 64 bits)
    int requestHeadSeconds = 10;        // for a request's line and headers, from the connection's opening; for its
                                        // body, that and a second for each 32 KiB of it that has come
    int idleSeconds = 10;               // a kept-alive connection's wait for its next request
    int silenceSeconds = 10;            // the longest pause within a body, or while a reply is taken in
    // All the bodies being read at once, each counted whole; one account, and one address, may hold an
    // eighth of it.
    int bodyMegabytesHeld = 256;
    // The addresses of reverse proxies in front of the server, whose "X-Forwarded-For" names the caller.
    std::vector<std::string> trustedProxies;

    // What one account may keep, and what one address may start; a friend group never meets these in play.
    int filesOfAnAccount = 8;
    int uploadMegabytesOfAnAccount = 40;        // stored and waiting uploads together
    EnergyRule accountsFromAnAddress{20, 6};    // made at once, then one more every 6 minutes
    EnergyRule newsletterFromAnAddress{10, 6};  // sign-ups, new or repeated
};

// One entry of "server.json". The list of them is all that the reader, the check and the README's table follow.
struct ServerSetting {
    using Member = std::variant<int ServerSettings::*, std::vector<int> ServerSettings::*, EnergyRule ServerSettings::*,
                                std::string ServerSettings::*, std::vector<std::string> ServerSettings::*>;

    // Every entry, in the order of the README's table.
    static std::span<const ServerSetting> All();
    static const ServerSetting* Find(std::string_view name);

    // What it takes, as the README says it: "a whole number from 1 to 86400".
    std::string Takes() const;

    std::string_view name;
    Member member;
    // For a whole number, each one of a list and both of an energy; for a text, its length. A list of texts holds
    // network addresses, each of them an IPv4 or IPv6 address as written.
    int least = 0;
    int most = 0;
    std::string_view unit;
    // A list of whole numbers holds at least this many, each above the one before it.
    std::size_t fewestItems = 0;
};

}  // namespace torvek
