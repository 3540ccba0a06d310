#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BasketballGameScore;

// One statistic, with the two teams' values side by side.
class GameSummaryCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, StatsLabel);
    VIEW(Label, HomeValueLabel);
    VIEW(Label, VisitorValueLabel);
    VIEW(Progress, HomeShare);
    VIEW(Progress, VisitorShare);

    void SetStats(std::string_view label, int homeValue, int visitorValue, std::string_view unit);
};

// The team totals of a played game; drawn by GameSummary.qml.
class GameSummaryCard : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Rows, Content);

    GameSummaryCard() { SetVisible(false); }

    void Show(const BasketballGameScore& gameScore);

private:
    void AddCell(std::string_view labelKey, int homeValue, int visitorValue, std::string_view unit = {});
};

}  // namespace torvek
