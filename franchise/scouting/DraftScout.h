#pragma once

#include <vector>

#include "franchise/scouting/Scout.h"

namespace torvek {

// A scout who follows the college prospects. Skills run from 0 to 100.
class DraftScout : public Scout {
public:
    static constexpr int TITLE_SCOUT_YEAR = 0;
    static constexpr int TITLE_ALL_STAR = 1;
    static constexpr int TITLE_MVP = 2;

    SERIAL_RECORD();

    int LeaderSkill = 0;
    int PitchingSkill = 0;
    int BattingSkill = 0;
    bool WantsToRetire = false;
    std::vector<int> ListTitles;
};

}  // namespace torvek
