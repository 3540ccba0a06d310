#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class BasketballMinorTeam;

// Base of the farm team's two screens, with the header that FarmHeader.qml draws.
class FarmScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamHeaderLogo);
    VIEW(Label, TeamName);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;

    std::shared_ptr<BasketballMinorTeam> minorTeam;

protected:
    void UpdateHeaderUi();
};

}  // namespace torvek
