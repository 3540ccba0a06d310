#pragma once

#include <string_view>

namespace torvek {

class ScreenManager;

// The three stages of the application. Each start-up prepares what its screens take for granted, then pushes the first.
namespace Scenes {

inline constexpr std::string_view MAIN_MENU = "MainMenuScene";
inline constexpr std::string_view LOADING = "LoadingScene";
inline constexpr std::string_view GAME = "GameScene";
// In place of all three when another copy holds the data folder: it starts no engine and touches no file.
inline constexpr std::string_view ALREADY_RUNNING = "AlreadyRunningScene";

void Start(std::string_view name, ScreenManager& screens);

}  // namespace Scenes
}  // namespace torvek
