#pragma once

#include <string_view>

namespace torvek {

class ScreenManager;

// The three stages of the application. Each start-up prepares what its screens take for granted, then pushes the first.
namespace Scenes {

inline constexpr std::string_view MAIN_MENU = "MainMenuScene";
inline constexpr std::string_view LOADING = "LoadingScene";
inline constexpr std::string_view GAME = "GameScene";

void Start(std::string_view name, ScreenManager& screens);

}  // namespace Scenes
}  // namespace torvek
