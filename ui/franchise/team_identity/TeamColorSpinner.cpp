/*
 * Offers the catalogue's colours by name and swatch, using the position in the catalogue as the
 * value.
 */
#include "ui/franchise/team_identity/TeamColorSpinner.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {

void TeamColorSpinner::Fill(std::string_view selectedCode) {
    const auto& colors = DataContainer::Instance().getTeamData().listColors;
    std::vector<std::string> names;
    swatches.clear();
    for (const TeamColor& entry : colors) {
        names.push_back(entry.name);
        swatches.append(ColorUtils::ParseColor(entry.code));
    }
    SetOptions(names);
    // Sent once the list is complete, so that the bound view reads all the swatches.
    emit swatchesChanged();

    const auto selected = std::ranges::find(colors, selectedCode, &TeamColor::code);
    // A code found at index 3 selects 3; an unknown one gives -1, which Selected turns into no
    // colour.
    SetValue(selected == colors.end() ? -1 : static_cast<int>(selected - colors.begin()));
}

std::optional<TeamColor> TeamColorSpinner::Selected() const {
    if (Value() < 0) return std::nullopt;
    return DataContainer::Instance().getTeamData().listColors.at(Value());
}

}  // namespace torvek

#include "moc_TeamColorSpinner.cpp"
