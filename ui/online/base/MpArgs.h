#pragma once

#include <string>

namespace torvek {

// The multiplayer leaderboard to show: "elo", "contestPoints" or "liveEventPoints".
struct MpLeaderboardArgs {
    std::string LeaderboardId;
};

struct MpFranchiseArgs {
    int FranchiseId = 0;
};

}  // namespace torvek
