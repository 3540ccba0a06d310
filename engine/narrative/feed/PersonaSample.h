#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// The template of a post about a game.
struct PersonaSample {
    // What an author's id is, or begins with.
    static constexpr char COMMENTATOR_ID[] = "c";
    static constexpr char JOURNALIST_ID[] = "j";
    static constexpr char ANALYTICS_ID[] = "a";
    static constexpr char FAN_ID[] = "f";

    static constexpr int PERSONA_TYPE_SUMMARY = 0;
    static constexpr int PERSONA_TYPE_END_SUMMARY = 1;
    static constexpr int PERSONA_TYPE_INNING = 2;
    static constexpr int PERSONA_TYPE_INTERVIEW = 3;
    static constexpr int PERSONA_TYPE_STATS = 4;
    static constexpr int PERSONA_TYPE_FAN = 5;

    static constexpr int PERSONA_CONDITION_NONE = 0;
    static constexpr int PERSONA_CONDITION_BATTER = 1;
    static constexpr int PERSONA_CONDITION_PITCHER = 2;
    static constexpr int PERSONA_CONDITION_COACH = 3;
    static constexpr int PERSONA_CONDITION_HOMERUN = 4;

    void Fields(serial::Visitor& field);

    int id = 0;
    int type = 0;
    std::string message;
};

// Somebody's words after a game. The conditions say which players they name.
struct PersonaInterviewSample : PersonaSample {
    void Fields(serial::Visitor& field);

    bool fromWinner = false;
    bool fromLoser = false;
    bool fromTeammate = false;
    int condition = PERSONA_CONDITION_NONE;
    int condition2 = PERSONA_CONDITION_NONE;
};

// "{0}" is the winner and "{1}" the loser; before a game they are the two teams.
struct PersonaSummarySample : PersonaSample {};

struct PersonaStatsSample : PersonaSample {};

// What the coach's club posts about itself.
struct PersonaTeamSample : PersonaSample {
    static constexpr int TYPE_WIN = 0;
    static constexpr int TYPE_LOSS = 1;
    static constexpr int TYPE_ALL_STAR = 2;
};

// A headline or the body of an article.
struct PersonaKelvarSample : PersonaSample {
    static constexpr int CONDITION_NONE = -1;
    static constexpr int CONDITION_BATTER = 1;
    static constexpr int CONDITION_PITCHER = 2;
    static constexpr int CONDITION_ROOKIE = 10;
    static constexpr int CONDITION_ALL_STAR = 11;
    static constexpr int CONDITION_MVP = 12;

    void Fields(serial::Visitor& field);

    int condition = CONDITION_NONE;
    int condition2 = CONDITION_NONE;
};

// What a pitcher in that state tells the coach.
struct PersonaMoundVisitMessage {
    static constexpr int ENERGY_FRESH = 0;
    static constexpr int ENERGY_TIRED = 1;
    static constexpr int ENERGY_SPENT = 2;
    static constexpr int MORALE_LOW = 1;
    static constexpr int MORALE_FINE = -1;

    void Fields(serial::Visitor& field);

    std::string message;
    int energyLevel = ENERGY_FRESH;
    int moraleLevel = 0;
};

}  // namespace torvek
