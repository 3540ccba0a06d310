#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

struct MpFranchise;

// A franchise with its place and points in the week's tournament; a tap opens it.
class FranchiseCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, Logo);
    VIEW(Label, Name);
    VIEW(Label, Points);

    void SetFranchise(const MpFranchise& franchise, bool shouldDisplayAltLogo, int ranking, int points);
};

}  // namespace torvek
