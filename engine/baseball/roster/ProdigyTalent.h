#pragma once

#include <string>

namespace torvek {

// What a prodigy takes with him into the league. The prodigy mode's character is one of these.
struct ProdigyTalent {
    static constexpr char PITCHER_POSITION[] = "P";

    bool IsPitcher() const { return Position == PITCHER_POSITION; }

    std::string Position;
    // From 1 to 100.
    int Skill1 = 1;  // hitting; for a pitcher, keeping hits down
    int Skill2 = 1;  // power; for a pitcher, command
    int Skill3 = 1;  // speed; for a pitcher, strikeouts
    int Skill4 = 1;  // defense
};

}  // namespace torvek
