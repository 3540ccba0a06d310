#pragma once

#include <memory>

#include "ui/roster/strategies/StrategyPickers.h"

namespace torvek {

class BasketballTeam;

// The team's substitution policy for each quarter, and the picker that changes one.
class CoachingRotationsSheet : public GameBottomSheet, public IStrategyPickerListener {
    Q_OBJECT

public:
    VIEW(RotationStrategyPicker, RotationStrategyPicker);
    VIEW(Label, FirstQuarterStrategy);
    VIEW(Label, SecondQuarterStrategy);
    VIEW(Label, ThirdQuarterStrategy);
    VIEW(Label, FourthQuarterStrategy);

    void Show(std::shared_ptr<BasketballTeam> team);

    // Quarters count from 0.
    Q_INVOKABLE void OpenQuarterStrategyClick(int quarter);
    void OnRotationStrategySelected(int quarter, int strategyIndex) override;

private:
    using GameBottomSheet::Show;

    void UpdateLabels();
    int StrategyIndexOf(int quarter) const;

    std::shared_ptr<BasketballTeam> coachTeam;
};

}  // namespace torvek
