#include "online/remote/RemoteArt.h"

#include <algorithm>
#include <cctype>

#include "platform/Resources.h"

namespace torvek::RemoteArt {
namespace {

constexpr char DEFAULT_LOGO[] = "anchors";
constexpr char DEFAULT_CITY[] = "Montreal";
constexpr char DEFAULT_COLOR[] = "#98a2b6";
constexpr std::size_t LONGEST_NAME = 64;

// The form of a name in an asset's file name: lower case, "_" for a space. Empty when anything else is in it, so that
// no folder, dot or stray byte ever reaches a path.
std::string FileName(std::string_view name) {
    if (name.empty() || name.size() > LONGEST_NAME) return {};
    std::string file;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            file += static_cast<char>(std::tolower(byte));
        } else if (c == ' ' || c == '_') {
            file += '_';
        } else {
            return {};
        }
    }
    return file;
}

bool Ships(std::string_view folder, std::string_view prefix, const std::string& file) {
    return !file.empty() && Resources::Find(std::string(folder) + "/" + std::string(prefix) + file + ".svg");
}

}  // namespace

std::string Logo(std::string_view logo) {
    const std::string file = FileName(logo);
    return Ships("gfx/teams", "ic_team_", file) ? file : DEFAULT_LOGO;
}

std::string City(std::string_view city) {
    const std::string file = FileName(city);
    return Ships("gfx/cities", "city_", file) ? std::string(city) : DEFAULT_CITY;
}

std::string Color(std::string_view color) {
    if (color.starts_with('#')) color.remove_prefix(1);
    constexpr std::size_t DIGITS = 6;
    const bool isHex = color.size() == DIGITS && std::ranges::all_of(color, [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                       });
    if (!isHex) return DEFAULT_COLOR;
    std::string normal = "#";
    for (const char c : color) normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return normal;
}

}  // namespace torvek::RemoteArt
