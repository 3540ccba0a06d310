#pragma once

#include <memory>

#include "ui/franchise/team_identity/TeamLogoPicker.h"

namespace torvek {

class MinorTeam;

// Edits the farm team's name, city and logo.
class EditMinorTeamSheet : public GameBottomSheet, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Input, TeamNameInput);
    VIEW(Input, TeamCityInput);
    VIEW(TeamLogoPicker, TeamLogoPicker);

    void Show() override;
    void onLogoClick(const std::string& logo) override;

    Q_INVOKABLE void OnSelectLogoClick() { TeamLogoPicker.Show(*this, false, 0); }
    Q_INVOKABLE void OnValidateClick();

    std::shared_ptr<torvek::MinorTeam> MinorTeam;
    std::function<void()> onSaved;

private:
    std::string selectedLogo;
};

}  // namespace torvek
