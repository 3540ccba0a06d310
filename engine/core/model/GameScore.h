#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

class SportsTeam;

// One scheduled game. A sport gives it its id, and adds the result and the box scores.
class GameScore : public serial::Record {
public:
    // The game score of that team's starting pitcher; 0 in a sport without pitchers.
    virtual int getGameScoreForPitcher(const SportsTeam& pitcherTeam) const = 0;
    virtual std::string getWinnerTeamId() const = 0;
    virtual std::string getLoserTeamId() const = 0;
    virtual int getHomeTeamScore() const = 0;
    virtual int getVisitorTeamScore() const = 0;

    SERIAL_RECORD();

    std::string id;
    std::string homeTeamId;
    std::string visitorTeamId;
};

}  // namespace torvek
