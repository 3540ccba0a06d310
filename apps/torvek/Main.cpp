#include <QGuiApplication>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/DataFolder.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "ui/kit/AppVersion.h"
#include "ui/kit/MainLoopBridge.h"
#include "ui/shell/Game.h"

namespace {

int Play(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Torvek");
    QGuiApplication::setDesktopFileName("torvek");
    int status = 0;
    {
        const torvek::MainLoopBridge bridge;
        const torvek::Game game;
        status = QGuiApplication::exec();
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
