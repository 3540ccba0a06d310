/*
 * Runs one StandInServer for the life of the process. The command line fills its options, then the
 * stop signals are blocked and the limit on open files is raised, all before the server exists.
 * The main thread then sleeps until a signal comes. An exception on the way ends in a message on
 * stderr and a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "platform/DataFolderLock.h"
#include "platform/Resources.h"
#include "server/StandInServer.h"

// Serves the stand-in for the online services until it is interrupted or terminated.
int main(int argc, char** argv) {
    torvek::StandInServer::Options options;
    options.port = 8470;
    std::string dataFolder;
    // Stays empty unless --seed is given, so a seed of 0 is told apart from none.
    std::optional<std::uint64_t> seed;

    CLI::App app("Stands in for the hosted back end and the multiplayer server, for one or several players.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--host", options.host, "The address to listen on; keep the loopback unless others must reach it");
    app.add_option("--data-dir", dataFolder, "Keep the accounts in this folder; else in memory");
    app.add_option("--seed", seed, "Draw the same opponents every run");
    CLI11_PARSE(app, argc, argv);

    // The signals are waited for below, so that the server stops cleanly on either.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the signal mask of the thread that starts them, so this has to come before
    // the server is made. A signal delivered to a thread that had it unblocked would end the
    // process without running the destructors.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Each open connection holds a file: the system's usual 1024 would be too few for many devices.
    rlimit files{};
    // Raising the soft limit up to the hard one needs no privilege. If either call fails, the
    // server runs on with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    try {
        // Declared before the server and so destroyed after it: the folder stays locked until the
        // server is gone.
        std::optional<torvek::DataFolderLock> lock;
        if (!dataFolder.empty()) lock.emplace(dataFolder);
        torvek::Resources::SetSport("basketball");
        options.dataFolder = dataFolder;
        options.seed = seed;
        if (!dataFolder.empty()) options.settings = torvek::ServerSettings::Load(dataFolder);
        const torvek::StandInServer server(std::move(options));
        std::cout << "Serving at " << server.Address() << std::endl;
        int signal = 0;
        sigwait(&signals, &signal);
    } catch (const torvek::DataFolderLock::Busy& busy) {
        std::cerr << busy.what() << std::endl;
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "torvek-server: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
