/*
 * Turns the command line into SimulationOptions, hands them to Simulate and makes its answer the
 * exit code.
 */
#include <cstdlib>
#include <map>

#include <CLI/CLI.hpp>

#include "apps/torvek-sim/Simulation.h"
#include "online/OnlineKeys.h"

int main(int argc, char** argv) {
    using torvek::GameType;
    const std::map<std::string, GameType> sports = {
        {"basketball", GameType::Basketball}, {"baseball", GameType::Baseball}, {"football", GameType::Football}};

    torvek::SimulationOptions options;
    std::string sport = "basketball";

    CLI::App app("Plays whole careers without a screen, and prints one line of JSON for each season.");
    app.option_defaults()->always_capture_default();
    app.add_option("--sport", sport, "The league to play")->check(CLI::IsMember(sports));
    // With 0 seasons the career is opened but not played, and the signature line, if asked for, is
    // all that is printed.
    app.add_option("--seasons", options.seasons, "How many seasons to finish")->check(CLI::Range(0, 100'000));
    app.add_option("--seed", options.seed, "One seed always gives the same career");
    app.add_option("--data-dir", options.dataFolder, "Save here, going on from the career found; else in memory");
    app.add_option("--texts", options.textsFile, "Append every mail, post and article to this file, one a line");
    app.add_flag("--signature", options.signature,
                 "End with one hash of the season lines and the texts: a change that alters no result keeps it");
    // Returns from main on a wrong option and on --help, so no career is opened then.
    CLI11_PARSE(app, argc, argv);

    // The check on --sport lets through only the map's own names, and the default is one of them,
    // so the lookup finds its entry.
    options.sport = sports.at(sport);
    // A folder where the game has been online holds the account's files too, which are read as the game reads them.
    torvek::OnlineKeys::Register();
    return torvek::Simulate(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
