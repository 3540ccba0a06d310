#include "online/remote/RemoteArt.h"

#include <algorithm>
#include <cctype>

#include "platform/Resources.h"

namespace torvek::RemoteArt {

namespace {

constexpr char DEFAULT_LOGO[] = "foxes";
constexpr char DEFAULT_CITY[] = "montreal";
constexpr char DEFAULT_COLOR[] = "#5b6b86";
constexpr std::size_t LONGEST_NAME = 40;

// Letters, digits, blanks and underscores only, in lower case; empty for anything else, so that no text can leave the
// folder that it is looked up in.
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
    return !file.empty() &&
           Resources::Find(std::string(folder) + "/" + std::string(prefix) + file + ".svg").has_value();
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
    if (!color.empty() && color.front() == '#') color.remove_prefix(1);
    const bool isHex = color.size() == 6 && std::ranges::all_of(color, [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                       });
    return isHex ? "#" + std::string(color) : DEFAULT_COLOR;
}

}  // namespace torvek::RemoteArt
