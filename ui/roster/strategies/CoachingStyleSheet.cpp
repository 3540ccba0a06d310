/*
 * Shows the main and secondary strategies of a team on offense and defense, and stores a new
 * choice. The team holds strategy ids; the labels look up their names in the season container's
 * catalogue. The picker calls back into the sheet, which writes the id, closes the picker, redraws
 * and, if ShouldSave is set, saves.
 */
#include "ui/roster/strategies/CoachingStyleSheet.h"

#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/util/Require.h"

namespace torvek {

void CoachingStyleSheet::Show() {
    UpdateLabels();
    GameBottomSheet::Show();
}

void CoachingStyleSheet::OpenStrategyPicker(bool isOffense, bool isMainStrategy) {
    StrategyPicker.Show(*this, isOffense, isMainStrategy, StrategySlot(isOffense, isMainStrategy));
}

void CoachingStyleSheet::OnStrategySelected(bool isMainStrategy, const BasketballGameStrategy& strategy) {
    // The side comes from the picked strategy itself; the listener call carries just the main or
    // secondary flag.
    StrategySlot(strategy.IsOffense, isMainStrategy) = strategy.Id;
    StrategyPicker.Hide();
    UpdateLabels();
    if (ShouldSave) BasketballDataContainer::Instance().SaveSeasonAsync(false);
}

void CoachingStyleSheet::UpdateLabels() {
    const auto& catalogue = Require(BasketballDataContainer::Instance().GameStrategies, "the strategies");
    const auto nameOf = [&](bool isOffense, bool isMainStrategy) {
        const auto* strategy = catalogue.GetStrategyById(StrategySlot(isOffense, isMainStrategy), isOffense);
        // An id that the catalogue does not know for that side leaves the label empty.
        return strategy ? strategy->Name : "";
    };
    MainOffensiveStrategy.SetText(nameOf(true, true));
    SecondaryOffensiveStrategy.SetText(nameOf(true, false));
    MainDefenseStrategy.SetText(nameOf(false, true));
    SecondaryDefenseStrategy.SetText(nameOf(false, false));
}

// Const covers the sheet, not the team it points to, so callers can assign through the reference.
// (true, false) gives SecondaryOffenseStrategy.
int& CoachingStyleSheet::StrategySlot(bool isOffense, bool isMainStrategy) const {
    BasketballTeam& team = Require(CoachTeam, "the coach's team");
    if (isOffense) return isMainStrategy ? team.MainOffenseStrategy : team.SecondaryOffenseStrategy;
    return isMainStrategy ? team.MainDefenseStrategy : team.SecondaryDefenseStrategy;
}

}  // namespace torvek

#include "moc_CoachingStyleSheet.cpp"
