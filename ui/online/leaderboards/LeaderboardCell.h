#pragma once

#include <string>

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class DovrinUser;
struct MpFranchises;

namespace hosted {
struct LeaderboardEntry;
}

// One entry of a leaderboard, of the career leaderboards of the hosted back end or of the multiplayer server. Another
// user's texts are shown plain, and their logo is one that ships.
class LeaderboardCell : public Cell {
    Q_OBJECT

public:
    static constexpr char TEAM_NAME_FORMATTER[] = "The {0} {1}";
    static constexpr int LEADERBORD_REWARD_POSITION = 5;  // the first five places of a career leaderboard
    static constexpr int MP_TROPHY_RANK = 10;             // the first ten of a multiplayer one
    static constexpr int HIGH_RANKS = 3;

    VIEW(Label, TeamName);
    VIEW(Label, RankingValue);
    VIEW(Label, RankingPosition);
    VIEW(Picture, TeamLogo);
    VIEW(Group, TrophyIcon);
    VIEW(Group, KingIcon);
    VIEW(Picture, HighRankingIcon);
    VIEW(Group, OwnEntry);  // the user's own entry stands out
    VIEW(Rows, Chips);

    void SetLeaderboardEntry(const hosted::LeaderboardEntry& entry, const std::string& ownGamerTag);
    void SetLeaderboardMpUser(const MpFranchises& franchises, const DovrinUser& user, bool shouldShowTrophyIcon,
                              const std::string& ownGamerTag);
    void UpdateHighRankingIcon(int rank);

    // A tap on an entry that wins a reward says how to win one.
    Q_INVOKABLE void OnLeaderboardClick();

private:
    void DisplayTitles(const MpFranchises& franchises, const DovrinUser& user);
    void AddChip(const std::string& text, const QColor& color);
};

}  // namespace torvek
