#pragma once

#include <memory>
#include <string>

namespace torvek {

class Season;

// What the user has chosen for a new career.
struct CareerChoices {
    enum class Difficulty { REGULAR, HARD, EXTREME };

    std::string city;
    std::string teamName;
    std::string coachName;
    std::string logo;
    std::string color;
    int conference = 0;

    Difficulty difficulty = Difficulty::REGULAR;
    bool useRandomRosters = false;
    bool isChallengeMode = false;
    bool isWomenLeague = false;
    bool areInjuriesEnabled = false;
};

namespace NewCareer {

// Founds the coach's club and its league in the current slot, and saves them. The profile is written last, so a slot
// that has one has a league too; after a failure the slot counts as empty.
std::shared_ptr<Season> Create(const CareerChoices& choices);

}  // namespace NewCareer
}  // namespace torvek
