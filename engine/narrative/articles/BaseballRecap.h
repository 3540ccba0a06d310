#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/baseball/match/GameHit.h"

namespace torvek {

class BaseballGameScore;
class BaseballTeam;

// What the recap of a baseball game makes of its scorebook before it writes a word: the kind of game it was, and
// the half-innings that decided it.
struct KelvarGameData {
    const BaseballTeam* homeTeam = nullptr;
    const BaseballTeam* visitorTeam = nullptr;
    int gameType = 0;
    int homeScore = 0;
    int visitorScore = 0;
    int leadChanges = 0;
    std::optional<bool> isHomeLeading;  // of the last side that was strictly ahead; empty while the game is level
};

// A half-inning worth telling, with the score around it.
struct Hotspot {
    bool isTakingLeadInning() const;

    int inning = 0;
    bool isHomeTeam = false;
    std::string id;
    int beforeHomeScore = 0;
    int afterHomeScore = 0;
    int beforeVisitorScore = 0;
    int afterVisitorScore = 0;
};

struct Inning {
    std::vector<GameHit> listHits;
    int inning = 0;
    bool isHomeTeam = false;
};

struct RecapOutline {
    KelvarGameData gameData;
    std::vector<Hotspot> hotspots;  // in the order of the game, each half-inning once
};

// Walks the half-innings as they were played, the visitors' top before the home side's bottom.
RecapOutline OutlineRecap(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                          const BaseballTeam& visitorTeam);

}  // namespace torvek
