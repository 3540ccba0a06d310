#pragma once

#include "ui/franchise/farm/FarmScreen.h"

namespace torvek {

struct GeneratorKind;

// One of the farm team's three sources of income; drawn by GeneratorPanel.qml.
class GeneratorCard : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, Level);
    VIEW(Progress, LevelBar);
    VIEW(Label, Income);
    VIEW(Label, Hint);
    VIEW(Label, BuildButton);
    VIEW(Group, BuildButtonParticles);
    VIEW(Group, Affordable);
};

// Where the farm team's fans and money buy the levels that bring more of them, and training points.
class TrainingScreen : public FarmScreen {
    Q_OBJECT

public:
    VIEW(Label, FansPoints);
    VIEW(Label, MoneyPoints);
    VIEW(Label, TrainingPoints);
    VIEW(GeneratorCard, FansCard);
    VIEW(GeneratorCard, MoneyCard);
    VIEW(GeneratorCard, TrainingCard);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnBuildFanGeneratorClick();
    Q_INVOKABLE ACTS void OnBuildMoneyGeneratorClick();
    Q_INVOKABLE ACTS void OnBuildTrainingGeneratorClick();

private:
    void Build(const GeneratorKind& kind, GeneratorCard& card);
    void updatePoints();
    void updateCards();
    void updateCard(const GeneratorKind& kind, GeneratorCard& card);
};

}  // namespace torvek
