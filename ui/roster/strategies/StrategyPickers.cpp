/*
 * Fills the two strategy pickers with one cell per choice and reports a tap to the listener that
 * opened them. Both clear the old cells, build new ones with the current choice marked, then show
 * the sheet. Neither stores the choice nor hides itself: that is left to the listener.
 */
#include "ui/roster/strategies/StrategyPickers.h"

#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

// The 'g' format drops trailing zeros, and 15 digits hide binary rounding noise: 5.0 gives "5",
// and 0.1 + 0.2 gives "0.3".
QString FormatBonus(double bonus) {
    constexpr int SIGNIFICANT_DIGITS = 15;
    return QString::number(bonus, 'g', SIGNIFICANT_DIGITS);
}

}  // namespace

void StrategyCell::SetStrategy(const BasketballGameStrategy& strategy) {
    StrategyTitle.SetText(strategy.Name);
    // The description is a template: with a MainBonus of 7.5, "PRIMARY points" becomes "7.5
    // points". The match is case-sensitive.
    StrategyDescription.SetText(QString::fromStdString(strategy.Description)
                                    .replace("PRIMARY", FormatBonus(strategy.MainBonus))
                                    .replace("SECONDARY", FormatBonus(strategy.SecondaryBonus))
                                    .toStdString());
}

void StrategyCell::SetRotationStrategy(std::string_view title, std::string_view text) {
    StrategyTitle.SetText(title);
    StrategyDescription.SetText(text);
}

void StrategyPicker::Show(IStrategyPickerListener& listener, bool isOffense, bool isMainStrategy, int currentStrategy) {
    StrategyTitle.SetText(GetString(isMainStrategy ? "main_strategy" : "secondary_strategy"));
    Content.Clear();
    const auto& catalogue = Require(BasketballDataContainer::Instance().GameStrategies, "the strategies");
    for (const BasketballGameStrategy& strategy : catalogue.ListStrategies) {
        if (strategy.IsOffense != isOffense) continue;
        auto& cell = Content.Add<StrategyCell>();
        cell.SetStrategy(strategy);
        cell.SetSelected(strategy.Id == currentStrategy);
        // The strategy is captured by copy but the listener by reference, so the listener must
        // outlive the cells.
        cell.onClick = [&listener, isMainStrategy, strategy] { listener.OnStrategySelected(isMainStrategy, strategy); };
    }
    Show();
}

void RotationStrategyPicker::Show(IStrategyPickerListener& listener, int quarter, int currentStrategy) {
    StrategyTitle.SetText(GetStringArray("rotation_strategies_quarters").at(quarter));
    Content.Clear();
    const auto titles = GetStringArray("rotation_strategies_titles");
    const auto descriptions = GetStringArray("rotation_strategies_descriptions");
    // Here currentStrategy is a row index, not an id as in StrategyPicker. Titles set the number
    // of rows; a shorter list of descriptions makes at() throw.
    for (int index = 0; index < std::ssize(titles); ++index) {
        auto& cell = Content.Add<StrategyCell>();
        cell.SetRotationStrategy(titles[index], descriptions.at(index));
        cell.SetSelected(index == currentStrategy);
        cell.onClick = [&listener, quarter, index] { listener.OnRotationStrategySelected(quarter, index); };
    }
    Show();
}

}  // namespace torvek

#include "moc_StrategyPickers.cpp"
