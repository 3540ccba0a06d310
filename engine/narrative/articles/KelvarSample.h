#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// One sentence of a game recap. `type`, and what each kind adds to it, say which situation the sentence fits.
struct KelvarSample {
    void Fields(serial::Visitor& field);

    std::string text;
    int type = 0;
};

struct KelvarConclusionSample : KelvarSample {
    void Fields(serial::Visitor& field);

    bool behind = false;
};

struct KelvarHitSample : KelvarSample {
    void Fields(serial::Visitor& field);

    int hitsCount = 0;
};

struct KelvarKSample : KelvarSample {
    void Fields(serial::Visitor& field);

    int kCount = 0;
    int outs = 0;
};

struct KelvarOutSample : KelvarSample {
    void Fields(serial::Visitor& field);

    int outs = 0;
    int hits = 0;
};

struct KelvarPitcherSample : KelvarSample {
    void Fields(serial::Visitor& field);

    int performance = 0;
    int playerRatingCategory = 0;
    int gameScoreType = 0;
};

struct KelvarInterviewSample : KelvarSample {
    void Fields(serial::Visitor& field);

    bool CanBeUsedForPersona = false;
};

}  // namespace torvek
