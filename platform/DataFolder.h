#pragma once

#include <filesystem>

// Where the user's saves and own settings are kept: $XDG_DATA_HOME/torvek, or ~/.local/share/torvek.
namespace torvek::DataFolder {

// The folder may not exist yet.
std::filesystem::path Get();

// Replaces it. Call this at start-up, before anything is loaded or saved.
void Set(const std::filesystem::path& folder);

// Of a folder where nothing can be written, which the game plays in unlocked: the screens say that nothing is saved.
void MarkUnwritable();
bool IsUnwritable();

// Of a folder that has moved or gone while the game ran, with the careers in it: nothing more is saved or read there,
// and the screens say where the careers were. `folder` is the one found missing: the data folder itself, its folder
// of careers or one career's; the first one found is kept. Safe on any thread.
void MarkGone(const std::filesystem::path& folder);
bool IsGone();
// The folder found missing; the data folder when none was named.
std::filesystem::path GoneFolder();

}  // namespace torvek::DataFolder
