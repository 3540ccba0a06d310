/*
 * Shows and changes the substitution policy of a team, quarter by quarter. Showing the sheet
 * stores the team and fills the labels; a tap opens the picker with this sheet as listener, and
 * the choice comes back to be written into the team, drawn and saved. Reads and writes share one
 * accessor, so the team must be set first.
 */
#include "ui/roster/strategies/CoachingRotationsSheet.h"

#include <array>
#include <utility>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr std::array ROTATION_BY_QUARTER{
    &BasketballTeam::FirstQuarterRotationStrategy,
    &BasketballTeam::SecondQuarterRotationStrategy,
    &BasketballTeam::ThirdQuarterRotationStrategy,
    &BasketballTeam::FourthQuarterRotationStrategy,
};

// Applies a pointer to member, so the result can be read or assigned. Quarter 2 reaches
// ThirdQuarterRotationStrategy; 4 or a negative number makes at() throw.
BasketballTeam::RotationStrategy& RotationOf(const std::shared_ptr<BasketballTeam>& team, int quarter) {
    return Require(team, "the coach's team").*ROTATION_BY_QUARTER.at(quarter);
}

}  // namespace

void CoachingRotationsSheet::Show(std::shared_ptr<BasketballTeam> team) {
    coachTeam = std::move(team);
    UpdateLabels();
    Show();
}

void CoachingRotationsSheet::OpenQuarterStrategyClick(int quarter) {
    RotationStrategyPicker.Show(*this, quarter, StrategyIndexOf(quarter));
}

void CoachingRotationsSheet::OnRotationStrategySelected(int quarter, int strategyIndex) {
    // The picked row number becomes the enum value, so the enum must keep the order of
    // rotation_strategies_titles.
    RotationOf(coachTeam, quarter) = static_cast<BasketballTeam::RotationStrategy>(strategyIndex);
    RotationStrategyPicker.Hide();
    UpdateLabels();
    BasketballDataContainer::Instance().SaveSeasonAsync(false);
}

void CoachingRotationsSheet::UpdateLabels() {
    const auto titles = GetStringArray("rotation_strategies_titles");
    FirstQuarterStrategy.SetText(titles.at(StrategyIndexOf(0)));
    SecondQuarterStrategy.SetText(titles.at(StrategyIndexOf(1)));
    ThirdQuarterStrategy.SetText(titles.at(StrategyIndexOf(2)));
    FourthQuarterStrategy.SetText(titles.at(StrategyIndexOf(3)));
}

int CoachingRotationsSheet::StrategyIndexOf(int quarter) const {
    return static_cast<int>(RotationOf(coachTeam, quarter));
}

}  // namespace torvek

#include "moc_CoachingRotationsSheet.cpp"
