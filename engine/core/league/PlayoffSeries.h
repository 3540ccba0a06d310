#pragma once

#include <string>
#include <vector>

namespace torvek {
class Season;
}

// Series played to a number of wins, which the standings records count round by round.
namespace torvek::PlayoffSeries {

// Closes the regular season: the draft order is set, and the first round's first day begins.
void Open(Season& season);

// The team with the fewest wins picks first.
void SetDraftOrder(const Season& season);

bool IsOver(const Season& season, const std::string& firstTeamId, const std::string& secondTeamId, int winsRequired);

// The winners of a finished round, half of its teams. The playoff records of all of them start again at 0.
std::vector<std::string> CloseRound(const Season& season, const std::vector<std::string>& teamIds);

void CrownChampion(Season& season);

}  // namespace torvek::PlayoffSeries
