#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// The commentator's line, which comes and goes during a live game; drawn by CommentaryCard.qml.
class OnCourtPersonaCard : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Group, CardGroup);
    VIEW(Picture, TeamLogo);
    VIEW(Label, OnCourtText);

    OnCourtPersonaCard() { CardGroup.SetOpacity(0); }

    // A line that comes while another is up is lost.
    void Show(std::string text, std::string teamLogo);

private:
    bool isShowing = false;
};

}  // namespace torvek
