/*
 * Holds the position filter of the draft board and the scouts' text on a prospect.
 * ListSelectedChips is the filter itself, which the board reads; the chips and the mark only show
 * it, and ToggleFilterChip changes all three together.
 */
#include "ui/roster/draft/DraftSheets.h"

#include <algorithm>

namespace torvek {

DraftFilterSheet::DraftFilterSheet() {
    ActiveMark.SetVisible(false);
    for (const std::string& position : GetStringArray("player_positions")) {
        // Taken before the chip is added, the count is the index it will get, and so its bit in
        // ListSelectedChips.
        const int index = FilterChips.Count();
        auto& chip = FilterChips.Add<DraftFilterChip>();
        chip.PositionName.SetText(position);
        chip.onClick = [this, index] { ToggleFilterChip(index); };
    }
}

void DraftFilterSheet::ToggleFilterChip(int index) {
    ListSelectedChips.flip(index);
    ActiveMark.SetVisible(ListSelectedChips.any());
    FilterChips.At<DraftFilterChip>(index).IsSelected.SetOn(ListSelectedChips[index]);
}

void DraftFilterSheet::ClearFilters() {
    for (int index = 0; index < FilterChips.Count(); ++index) {
        // Toggling is the only change there is, so a chip that is off must be skipped or it would
        // come on.
        if (ListSelectedChips.test(index)) ToggleFilterChip(index);
    }
}

void DraftDetailsDialog::SetPlayer(const SportsPlayer& player, int draftRating) {
    PlayerRankingsDetails.SetText("Ranking by QVL staff not available yet");
    PlayerDescription.SetText(GetScoutingReport(player, draftRating));
}

std::string DraftDetailsDialog::GetScoutingReport(const SportsPlayer& player, int rating) {
    constexpr int BUCKET_WIDTH = 20;
    const std::vector<std::string> scoutingDescriptions = GetStringArray("scout_report_description");
    // Each text covers 20 points: 73 gives 73 / 20 = 3, the fourth text. With five texts a rating
    // of 100 gives 5 and is held to the last, 4. The list needs at least one text for the clamp to
    // have a valid range.
    const int bucket = std::clamp(rating / BUCKET_WIDTH, 0, static_cast<int>(scoutingDescriptions.size()) - 1);
    return GetString("draft_scout_report_formatter",
                     StringExtensions::format(scoutingDescriptions.at(bucket), player.name));
}

}  // namespace torvek

#include "moc_DraftSheets.cpp"
