/*
 * Searches and sorts the catalogue of cities, club names and colours, and describes each entry to
 * a serialization visitor. TeamData holds the three lists, and visiting it passes them on whole.
 */
#include "engine/core/model/TeamData.h"

#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {

bool City::Compare(const City& a, const City& b) {
    // Lowering both sides makes "austin" and "Austin" equivalent, neither before the other, which
    // keeps this a valid ordering for a sort.
    return StringExtensions::ToLower(a.name) < StringExtensions::ToLower(b.name);
}

void City::Fields(serial::Visitor& field) {
    field("name", name);
    field("logo", logo);
    field("color", color);
    field("conference", conference);
}

void TeamName::Fields(serial::Visitor& field) {
    field("name", name);
    field("logo", logo);
    field("isLocked", isLocked);
    field.Renamed("LogoPrice", "logoPrice", LogoPrice);
}

std::string TeamColor::ToString() const {
    return "TeamColor [name=" + name + ", code=" + code + "]";
}

void TeamColor::Fields(serial::Visitor& field) {
    field("name", name);
    field("code", code);
}

std::vector<std::string> TeamData::getListTeamNames() const {
    std::vector<std::string> names;
    // Catalogue order is kept, and locked names are included.
    for (const TeamName& entry : listTeamNames) names.push_back(entry.name);
    return names;
}

std::string TeamData::getLogoFromTeamName(std::string_view teamName) const {
    for (const TeamName& entry : listTeamNames) {
        // The first match wins, so a later entry that differs only in case is never reached.
        if (StringExtensions::EqualsIgnoreCase(entry.name, teamName)) return entry.logo;
    }
    return {};
}

void TeamData::Fields(serial::Visitor& field) {
    field("listCities", listCities);
    field("listTeamNames", listTeamNames);
    field("listColors", listColors);
}

}  // namespace torvek
