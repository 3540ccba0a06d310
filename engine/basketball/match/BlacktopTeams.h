#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

class BasketballSeason;
class BasketballTeam;

// An opponent for a street game: how it is shown, and where its five players come from.
struct BlacktopTeam {
    enum class TeamType { BENCH, RANDOM, RANDOM_STARS, LEGENDS };

    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Name;
    std::string City;
    std::string Description;
    TeamType Type = TeamType::BENCH;
    std::string Image;  // the name of a team logo; the bench shows that of the coach's team instead
    std::vector<std::string> ListLegendIds;
    std::string TeamColor;
};

// The street teams, "Data/blacktop". They are put together afresh for each game and never saved.
struct BlacktopTeams {
    static BlacktopTeams Load();

    const BlacktopTeam* GetTeamById(int id) const;  // or null

    // Whether the coach's own team has five to put on the court, as in the offseason it may not.
    static bool CanField(const BasketballTeam& coachTeam);

    // Whether it has five players today. One that has not is not offered a game.
    static bool CanPlay(const BasketballSeason& season, const BasketballTeam& coachTeam,
                        const BlacktopTeam& blacktopTeam);

    // Up to five players, all of them copies, so that the game leaves no trace. Null for an unknown type.
    static std::shared_ptr<BasketballTeam> CreateBlacktopTeam(const BasketballSeason& season,
                                                              const BasketballTeam& coachTeam,
                                                              const BlacktopTeam& blacktopTeam);

    void Fields(serial::Visitor& field);

    std::vector<BlacktopTeam> ListTeams;  // in the order shown
};

}  // namespace torvek
