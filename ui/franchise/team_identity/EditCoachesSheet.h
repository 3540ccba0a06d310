#pragma once

#include <memory>

#include "ui/kit/Gate.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class MinorTeam;
class SportsTeam;
class Stadium;

// Renames the head coach, the farm team's coach and the stadium's director. To host it, set onSaved, put
// `EditCoachesSheet { sheet: … }` among the overlays, and call Show.
class EditCoachesSheet : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Input, CoachNameInput);
    VIEW(Input, MinorTeamCoachNameInput);
    VIEW(Input, StadiumDirectorNameInput);
    VIEW(Label, StadiumDirectorNamePlaceholder);

    void Show() override;

    Q_INVOKABLE ACTS void OnValidateClick();

    std::function<void()> onSaved;

private:
    std::shared_ptr<SportsTeam> coachTeam;
    std::shared_ptr<MinorTeam> minorTeam;
    std::shared_ptr<Stadium> stadium;  // null while the league has none
    Gate saving;
};

}  // namespace torvek
