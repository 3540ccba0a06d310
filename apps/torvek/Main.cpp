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

struct FolderHold {
    std::optional<torvek::DataFolderLock> lock;
    bool isBusy = false;
};

// Started from the menu, the game has no terminal, so a copy that finds its folder in use says so in its window too.
// A folder that cannot be locked at all (read-only, or another user's) is played in as before, unlocked: its saves
// then fail and say so, which tells the player more than a window that never opens.
void LockDataFolder(FolderHold& hold) {
    try {
        hold.lock.emplace(torvek::DataFolder::Get());
    } catch (const torvek::DataFolderLock::Busy& busy) {
        std::fprintf(stderr, "%s\n", busy.what());
        hold.isBusy = true;
    } catch (const std::exception& error) {
        torvek::Log::Write(
            torvek::Log::Kind::Warning,
            std::string("The data folder cannot be locked, so the game plays on without: ") + error.what());
    }
}

int Play(int argc, char** argv) {
    FolderHold hold;
    LockDataFolder(hold);  // the local server's folder is inside
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Torvek");
    QGuiApplication::setDesktopFileName("torvek");
    int status = 0;
    {
        const std::unique_ptr<torvek::StandInServer> server =
            hold.isBusy ? nullptr : StartLocalServer();  // goes before the reset: it reads the clock
        const torvek::MainLoopBridge bridge;
        const torvek::Game game(hold.isBusy ? torvek::Scenes::ALREADY_RUNNING : torvek::Scenes::MAIN_MENU);
        status = QGuiApplication::exec();
        if (hold.isBusy) status = 1;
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
