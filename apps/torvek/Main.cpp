#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "platform/AppSettings.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "server/StandInServer.h"
#include "ui/kit/AppVersion.h"
#include "ui/kit/MainLoopBridge.h"
#include "ui/shell/Game.h"

namespace {

// With no server in the settings the game brings its own, on a free loopback port, so that the online modes work on
// one machine with no set-up. It keeps its accounts beside the careers.
std::unique_ptr<torvek::StandInServer> StartLocalServer() {
    torvek::AppSettings& settings = torvek::AppSettings::Instance();
    if (!settings.serverAddress.empty()) return nullptr;
    try {
        torvek::StandInServer::Options options;
        options.dataFolder = torvek::DataFolder::Get() / "server";
        options.settings = torvek::ServerSettings::Load(options.dataFolder);
        auto server = std::make_unique<torvek::StandInServer>(std::move(options));
        settings.serverAddress = server->Address();
        return server;
    } catch (const std::exception& error) {
        torvek::Log::Write(torvek::Log::Kind::Warning, std::string("The local server cannot start, so the game plays "
                                                                   "offline: ") +
                                                           error.what());
        return nullptr;
    }
}

// Started from the menu, the game has no terminal, so a copy that finds its folder in use says so in its window too.
std::optional<torvek::DataFolderLock> LockDataFolder() {
    try {
        return std::optional<torvek::DataFolderLock>(std::in_place, torvek::DataFolder::Get());
    } catch (const torvek::DataFolderLock::Busy& busy) {
        std::fprintf(stderr, "%s\n", busy.what());
        return std::nullopt;
    }
}

int Play(int argc, char** argv) {
    const std::optional<torvek::DataFolderLock> lock = LockDataFolder();  // the local server's folder is inside
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Torvek");
    QGuiApplication::setDesktopFileName("torvek");
    int status = 0;
    {
        const std::unique_ptr<torvek::StandInServer> server =
            lock ? StartLocalServer() : nullptr;  // goes before the reset: it reads the clock
        const torvek::MainLoopBridge bridge;
        const torvek::Game game(lock ? torvek::Scenes::MAIN_MENU : torvek::Scenes::ALREADY_RUNNING);
        status = QGuiApplication::exec();
        if (!lock) status = 1;
        torvek::MainLoop::Settle();  // a day that is being finished still gets saved
    }
    torvek::ResetProcess();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Torvek: found a basketball club, coach its games and build a dynasty.", "torvek");
    std::string dataFolder;
    options.add_option("--data-dir", dataFolder, "Where careers and settings are kept")->type_name("DIR");
    options.set_version_flag("--version", "Torvek " + torvek::AppVersion());
    CLI11_PARSE(options, argc, argv);

    try {
        if (!dataFolder.empty()) torvek::DataFolder::Set(dataFolder);
        return Play(1, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Torvek cannot start: %s\n", error.what());
        return 1;
    }
}
