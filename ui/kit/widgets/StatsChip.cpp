/*
 * Colours a statistic by its rating, through four numeric tiers or, in LetterChip, through the
 * grade letter.
 */
#include "ui/kit/widgets/StatsChip.h"

#include <algorithm>
#include <array>

#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

using namespace ColorUtils;

constexpr std::array TIER_COLORS{RedChipColor, OrangeChipColor, YellowChipColor, GreenChipColor};

}  // namespace

void StatsChip::SetDetails(const std::string& text, int rating, bool over100, bool withRating) {
    // Out of 100 a rating of 60 is 60 / 25 = 2, yellow; out of 80 it is 60 / 20 = 3, green. The
    // clamp keeps a full 100 / 25 = 4 inside the array.
    const int tier = std::clamp<int>(rating / (over100 ? 25 : 20), 0, TIER_COLORS.size() - 1);
    SetTextAndColor(withRating ? text + " - " + std::to_string(rating) : text, TIER_COLORS[tier]);
}

void StatsChip::SetTextAndColor(const std::string& text, const QColor& color) {
    ChipText.SetText(text);
    ChipText.SetColor(color);
}

void StatsChip::Disable() {
    ChipText.SetColor(DisabledGreyColor);
}

QColor LetterChip::ColorOf(std::string_view letter) {
    if (letter.starts_with('A') || letter.starts_with('B')) return GreenChipColor;
    if (letter.starts_with('C')) return YellowChipColor;
    return letter.starts_with('D') ? OrangeChipColor : RedChipColor;
}

void LetterChip::SetDetails(const std::string& text, int rating, bool over100, bool withRating) {
    // Comes first, because the letter's colour must replace the tier colour it sets.
    StatsChip::SetDetails(text, rating, over100, withRating);
    // Scales 80 to 100, multiplying first to lose less in the integer division: 61 gives 305 / 4 =
    // 76.
    const std::string letter(BasketballRatingHelper::GetRatingLetter(over100 ? rating : rating * 5 / 4));
    GradeLabel.SetText(letter);
    GradeLabel.SetColor(ColorOf(letter));
    ChipText.SetColor(ColorOf(letter));
}

}  // namespace torvek

#include "moc_StatsChip.cpp"
