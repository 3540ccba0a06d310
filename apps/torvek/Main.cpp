#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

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
#include "ui/shell/already_running/AlreadyRunningScreen.h"

namespace {

// The game's own server, which holds its folder as `torvek-server` does, so that neither opens the database while the
// other serves from it.
struct LocalServer {
    explicit LocalServer(torvek::StandInServer::Options options)
        : lock(options.dataFolder), server(std::move(options)) {}

    torvek::DataFolderLock lock;
    torvek::StandInServer server;
};

// With no server in the settings the game brings its own, on a free loopback port, so that the online modes work on
// one machine with no set-up. It keeps its accounts beside the careers.
std::unique_ptr<LocalServer> StartLocalServer() {
    torvek::AppSettings& settings = torvek::AppSettings::Instance();
    if (!settings.serverAddress.empty()) return nullptr;
    try {
        torvek::StandInServer::Options options;
        options.dataFolder = torvek::DataFolder::Get() / "server";
        options.settings = torvek::ServerSettings::Load(options.dataFolder);
        auto local = std::make_unique<LocalServer>(std::move(options));
        settings.serverAddress = local->server.Address();
        torvek::Log::Write(torvek::Log::Kind::Message,
                           "The game serves its own online services at " + settings.serverAddress);
        return local;
    } catch (const std::exception& error) {
        torvek::Log::Write(torvek::Log::Kind::Warning, std::string("The local server cannot start, so the game plays "
                                                                   "offline: ") +
                                                           error.what());
        return nullptr;
    }
}

struct FolderHold {
    std::optional<torvek::DataFolderLock> lock;
    std::optional<std::string> refusal;
};

// Started from the menu, the game has no terminal, so a copy that cannot have its folder to itself says so in its
// window too, and leaves having changed nothing. Only a folder where nothing can be written at all (read-only, or
// another user's) is played in unlocked, since no copy can save there: the main menu says that nothing will be saved,
// which tells the player more than a window that never opens.
void LockDataFolder(FolderHold& hold) {
    try {
        hold.lock.emplace(torvek::DataFolder::Get());
    } catch (const torvek::DataFolderLock::Unwritable& unwritable) {
        torvek::Log::Write(torvek::Log::Kind::Warning,
                           std::string("Nothing can be written in the data folder, so the game plays on there unlocked "
                                       "and saves nothing: ") +
                               unwritable.what());
        torvek::DataFolder::MarkUnwritable();
    } catch (const std::exception& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        hold.refusal = refusal.what();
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
        const bool isRefused = hold.refusal.has_value();
        if (isRefused) torvek::AlreadyRunningScreen::SetRefusal(*hold.refusal);
        const std::unique_ptr<LocalServer> server =
            isRefused ? nullptr : StartLocalServer();  // goes before the reset: it reads the clock
        const torvek::MainLoopBridge bridge;
        const torvek::Game game(isRefused ? torvek::Scenes::ALREADY_RUNNING : torvek::Scenes::MAIN_MENU);
        status = QGuiApplication::exec();
        if (isRefused) status = 1;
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
