#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "server/ServerSettings.h"

namespace torvek {

// Stands in for both outside services, the hosted back end and the multiplayer server, at one HTTP address. It serves
// on threads of its own from construction to destruction. It reads the shipped data that it needs as it starts, into
// copies of its own, and draws from dice of its own, so that it shares nothing with a game in the same process but the
// clock and the log: the game may reset its process-wide objects while it serves.
class StandInServer {
public:
    struct Options {
        std::filesystem::path dataFolder;  // made when missing, its owner's only; empty keeps all in memory
        std::string host = "127.0.0.1";
        int port = 0;  // 0 takes a free one
        ServerSettings settings;
        std::optional<std::uint64_t> seed;  // of the server's draws, the clubs' too; secrets never come from it

        // Called from the server's threads. With the game's own clock, stop the server before ResetProcess.
        std::function<Clock::Milliseconds()> clock = Clock::Now;
    };

    // Returns once requests are accepted. Throws when the folder or the port cannot be used.
    explicit StandInServer(Options options);

    // Answers the requests that are under way, then stops. Connections that wait for a request are closed at once.
    ~StandInServer();

    // The root address of both services, with its closing slash: "http://127.0.0.1:41234/".
    std::string Address() const;
    int Port() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace torvek
