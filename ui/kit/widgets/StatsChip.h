#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// A statistic in a colour from red to green by its rating. Draw it as `Chip { field: chip.ChipText }`.
class StatsChip : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, ChipText);

    // `over100` tells a rating out of 100 from one out of 80.
    virtual void SetDetails(const std::string& text, int rating, bool over100, bool withRating);
    void SetTextAndColor(const std::string& text, const QColor& color);
    void Disable();
};

// The same with the rating as a letter, which then decides the colour.
class LetterChip : public StatsChip {
    Q_OBJECT

public:
    VIEW(Label, GradeLabel);

    // The colour of "A+" to "F".
    static QColor ColorOf(std::string_view letter);

    void SetDetails(const std::string& text, int rating, bool over100, bool withRating) override;
};

}  // namespace torvek
