#pragma once

namespace torvek {

class Season;
class SportsTeam;

// How the autopilot keeps a team together over the decades, with no other means than the offers that a user can make.
struct RosterPlan {
    // Extensions in the weeks before contracts run out; at any other time, bids for free agents. Does not save.
    void MakeOffers(const Season& season, const SportsTeam& coachTeam) const;

    int wantedPlayers = 0;
    int corePlayers = 0;  // the best this many are asked to stay
    int oldestToSign = 0;
};

}  // namespace torvek
