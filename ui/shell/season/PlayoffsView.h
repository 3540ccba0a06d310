#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BasketballSeason;

// One column of the bracket.
class PlayoffsRound : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, RoundTitle);
    VIEW(Rows, Series);
};

// The series of the round in progress, under the bracket so far. Every round is drawn anew, so the bracket is laid out
// backwards from the present one.
class PlayoffsView : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Rows, Rounds);
    VIEW(Label, RoundTitle);
    VIEW(Label, RoundFormatLabel);
    VIEW(Rows, PlayoffsContent);

    void UpdateUi(const BasketballSeason& season);
};

}  // namespace torvek
