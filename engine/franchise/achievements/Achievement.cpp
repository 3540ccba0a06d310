/*
 * Names the catalogue's fields for a serial visitor and finds an entry by its id.
 */
#include "engine/franchise/achievements/Achievement.h"

#include <algorithm>

#include "platform/serial/Visitor.h"

namespace torvek {

void Achievement::Fields(serial::Visitor& field) {
    field("Icon", Icon);
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("Category", Category);
    field("Xp", Xp);
    field("IsImplemented", IsImplemented);
}

// Scans from the front and points into ListAchievements, so replacing or growing that vector
// invalidates the result; null means no match.
const Achievement* Achievements::GetAchievementById(std::string_view id) const {
    const auto found = std::ranges::find(ListAchievements, id, &Achievement::Id);
    return found == ListAchievements.end() ? nullptr : &*found;
}

void Achievements::Fields(serial::Visitor& field) {
    field("ListAchievements", ListAchievements);
}

}  // namespace torvek
