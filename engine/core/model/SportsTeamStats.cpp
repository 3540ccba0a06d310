/*
 * Keeps a team's win and loss counts, resets them for a new season or new playoffs, and lists them
 * for a serialization visitor.
 */
#include "engine/core/model/SportsTeamStats.h"

#include <utility>

#include "engine/core/util/Numbers.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType SportsTeamStats::RECORD_TYPE =
    serial::RecordType::Of<SportsTeamStats>("TorvekEngine20.Models.SportsTeamStats");

SportsTeamStats::SportsTeamStats(std::string teamId) : teamId(std::move(teamId)) {}

double SportsTeamStats::percentage() const {
    // Three wins and one loss give 0.75; playoff games do not enter.
    return Ratio(wins, wins + loses);
}

void SportsTeamStats::reinitPlayoffsStats() {
    playoffsWins = 0;
    playoffsLoses = 0;
}

// Leaves teamId alone, so the line still belongs to its team.
void SportsTeamStats::reinitStats() {
    wins = 0;
    loses = 0;
    streak = NO_STREAK;
    reinitPlayoffsStats();
}

void SportsTeamStats::Fields(serial::Visitor& field) {
    field("teamId", teamId);
    field("wins", wins);
    field("loses", loses);
    field("playoffsWins", playoffsWins);
    field("playoffsLoses", playoffsLoses);
    field("streak", streak);
}

}  // namespace torvek
