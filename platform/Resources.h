#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shipped assets, by path. The sports use the same paths with different contents, so a path is looked up in the
// running sport's folder first and then in the shared one.
namespace torvek::Resources {

// Replaces the assets folder, which is otherwise ../share/torvek/assets from the program's own folder.
void SetRoot(std::filesystem::path folder);
std::filesystem::path Root();

// "basketball", "baseball", "football", or empty for the shared folder alone.
void SetSport(std::string folderName);

// The file for a path such as "Data/teams.json". A path that would leave the assets finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path);

// The content of that file; throws when there is none.
std::string Read(std::string_view path);

// The files of a resource folder, sorted by name.
struct Listing {
    std::vector<std::filesystem::path> shared;
    std::vector<std::filesystem::path> ofSport;
};
Listing List(std::string_view folder);

}  // namespace torvek::Resources
