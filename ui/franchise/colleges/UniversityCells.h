#pragma once

#include <string>

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class UniversityData;
struct UniversityMetadata;

// The words for how well the coach knows a program's head coach, by friendship level.
std::string GetLabelForCoachStatus(int friendship);
QColor GetUniversityColor(const UniversityMetadata& metadata);

// One college program in the ranking; drawn by UniversitiesListScreen.qml.
class UniversityCell : public Cell {
    Q_OBJECT

public:
    VIEW(Group, IconImage);
    VIEW(Label, UniversityRank);
    VIEW(Label, UniversityName);
    VIEW(Label, UniversityCoachName);
    VIEW(Progress, Friendship);

    // `place` is the program's place in the list, from 1: the stored ranking is shared by the two programs just
    // promoted until the next calculation, and the list numbers every program once.
    void SetUniversity(const UniversityData& university, int place);
};

// One of the two college leagues: its title and its programs, best first.
class UniversitySectionCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, SectionTitle);
    VIEW(Rows, Universities);
};

}  // namespace torvek
