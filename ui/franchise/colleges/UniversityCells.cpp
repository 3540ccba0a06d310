/*
 * Turns a program's data and metadata into a cell of the ranking, and supplies the friendship
 * wording and colour conversion that the program's own screen uses too.
 */
#include "ui/franchise/colleges/UniversityCells.h"

#include <algorithm>
#include <array>

#include "engine/core/model/UniversityData.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

// Indexed by friendship level from 0, so the order matters; levels 3 and 4 share one wording.
// Raising MAX_FRIENDSHIP above 5 needs more entries here, or the lookup with at() throws.
constexpr std::array COACH_STATUS_KEYS{
    "university_coach_status_unknown", "university_coach_status_acquaintance", "university_coach_status_work",
    "university_coach_status_friend",  "university_coach_status_friend",       "university_coach_status_best",
};

}  // namespace

std::string GetLabelForCoachStatus(int friendship) {
    // A level outside the range takes the nearest end, so -1 reads as level 0.
    const int level = std::clamp(friendship, 0, UniversityData::MAX_FRIENDSHIP);
    return QuorvelComponent::GetString(COACH_STATUS_KEYS.at(level));
}

QColor GetUniversityColor(const UniversityMetadata& metadata) {
    const RgbaColor& color = metadata.Color;
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

void UniversityCell::SetUniversity(const UniversityData& university, int place) {
    const UniversityMetadata& metadata =
        Require(UniversityEngine::GetInstance().GetMetadataById(university.Id), "a program's metadata");
    const QColor color = GetUniversityColor(metadata);
    IconImage.SetColor(color);
    UniversityRank.SetText(place);
    UniversityName.SetText(UniversityEngine::GetUniversityName(metadata));
    // The icon keeps the program's raw colour, while the name, being text, goes through Legible
    // first.
    UniversityName.SetColor(ColorUtils::Legible(color));
    UniversityCoachName.SetText(
        GetString("university_coached_by", university.CoachName, GetLabelForCoachStatus(university.Friendship())));
    Friendship.SetValue(university.Friendship(), UniversityData::MAX_FRIENDSHIP);
}

}  // namespace torvek

#include "moc_UniversityCells.cpp"
