#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

struct City {
    // The name under which the new-career wizard offers a city of the user's own.
    static constexpr char CUSTOM_NAME[] = "Custom";

    // "Comes before" in an alphabetical list.
    static bool Compare(const City& a, const City& b);

    bool IsCustom() const { return name == CUSTOM_NAME; }
    void Fields(serial::Visitor& field);

    std::string name;
    std::string logo;
    std::string color;
    int conference = 0;
};

struct TeamName {
    void Fields(serial::Visitor& field);

    std::string name;
    std::string logo;
    bool isLocked = false;
    int LogoPrice = 0;  // in training points
};

struct TeamColor {
    std::string ToString() const;
    void Fields(serial::Visitor& field);

    std::string name;
    std::string code;
};

// The catalogue that new clubs are made from: "Data/teams".
struct TeamData {
    std::vector<std::string> getListTeamNames() const;
    // Whatever the case of the name; empty for a name that the catalogue does not hold.
    std::string getLogoFromTeamName(std::string_view teamName) const;
    void Fields(serial::Visitor& field);

    std::vector<City> listCities;
    std::vector<TeamName> listTeamNames;
    std::vector<TeamColor> listColors;
};

}  // namespace torvek
