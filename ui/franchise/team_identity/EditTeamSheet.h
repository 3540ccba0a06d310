#pragma once

#include <memory>

#include "ui/franchise/team_identity/TeamColorSpinner.h"
#include "ui/franchise/team_identity/TeamLogoPicker.h"

namespace torvek {

class SportsTeam;

// Edits a team's name, city, logo and colour. To host it, set EditedTeam and onSaved, put
// `EditTeamSheet { sheet: … }` among the overlays, and call Show.
class EditTeamSheet : public GameBottomSheet, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Input, TeamNameInput);
    VIEW(Input, CityNameInput);
    VIEW(Label, Refusal);
    VIEW(Group, CustomColorLabel);
    VIEW(TeamColorSpinner, CustomColorSpinner);
    VIEW(TeamLogoPicker, TeamLogoPicker);

    void Show() override;
    void onLogoClick(const std::string& logo) override;

    Q_INVOKABLE void OnColorSelected();
    Q_INVOKABLE void OnSelectLogoClick();
    Q_INVOKABLE ACTS void OnValidateClick();

    std::shared_ptr<SportsTeam> EditedTeam;
    std::function<void()> onSaved;

private:
    void InitColorsSpinner();

    std::string selectedLogo;
    std::optional<TeamColor> selectedCustomColor;
};

}  // namespace torvek
