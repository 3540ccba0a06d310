#pragma once

#include "ui/kit/widgets/StatsChip.h"

namespace torvek {

class BasketballPlayer;

// A skill as a bar and a grade.
class SkillChip : public StatsChip {
    Q_OBJECT

public:
    VIEW(Progress, Level);
    VIEW(Label, Grade);

    void SetDetails(const std::string& text, int rating, bool over100, bool withRating) override;
};

// Morale or energy, as one of five icons.
class ConditionGauge : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, Glyph);
    VIEW(Progress, Level);

    void SetValue(int percent);
};

// A player's eleven statistics, for the season or for his career.
class PlayerStatsBlock : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Rows, Figures);
    VIEW(Label, NoGames);  // in place of a season's figures before its first game: zeros that say nothing

    void SetSeason(const BasketballPlayer& player);
    void SetCareer(const BasketballPlayer& player);
};

}  // namespace torvek
