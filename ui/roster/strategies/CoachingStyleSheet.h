/*
 * Declares the sheet for a team's offensive and defensive strategies, which acts as the listener
 * of its own picker.
 */
#pragma once

#include <memory>

#include "ui/roster/strategies/StrategyPickers.h"

namespace torvek {

class BasketballTeam;

// The team's four strategies, and the picker that changes one. Its host sets CoachTeam before showing it.
class CoachingStyleSheet : public GameBottomSheet, public IStrategyPickerListener {
    Q_OBJECT

public:
    VIEW(StrategyPicker, StrategyPicker);
    VIEW(Label, MainOffensiveStrategy);
    VIEW(Label, SecondaryOffensiveStrategy);
    VIEW(Label, MainDefenseStrategy);
    VIEW(Label, SecondaryDefenseStrategy);

    // Fills the labels from CoachTeam before the base shows the sheet, so a team set later is not
    // drawn until the next update.
    void Show() override;

    Q_INVOKABLE void OpenOffenseStrategyPicker(bool isMainStrategy) { OpenStrategyPicker(true, isMainStrategy); }
    Q_INVOKABLE void OpenDefenseStrategyPicker(bool isMainStrategy) { OpenStrategyPicker(false, isMainStrategy); }
    void OnStrategySelected(bool isMainStrategy, const BasketballGameStrategy& strategy) override;

    // When false, a choice still changes the team in memory but starts no save.
    bool ShouldSave = true;
    std::shared_ptr<BasketballTeam> CoachTeam;

private:
    void OpenStrategyPicker(bool isOffense, bool isMainStrategy);
    void UpdateLabels();
    // Returns a reference into CoachTeam, used both to read and to overwrite a strategy id.
    int& StrategySlot(bool isOffense, bool isMainStrategy) const;
};

}  // namespace torvek
