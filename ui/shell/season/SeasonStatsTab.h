#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class AbstractPlayerScreen;

// The league's best player in one statistic.
class LeaderCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Label, Title);
    VIEW(Label, PlayerName);
    VIEW(Label, Stats);
};

// Where the coach's team ranks in six statistics, and who leads the league in four.
class SeasonStatsTab : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Group, EmptyView);
    VIEW(Rows, TeamRankingsCard);
    VIEW(Rows, PlayerRankingsCard);

    void UpdateUi(AbstractPlayerScreen& screen);
};

}  // namespace torvek
