#pragma once

#include <memory>

#include "ui/franchise/team_identity/TeamLogoPicker.h"

namespace torvek {

class MinorTeam;
class SportsTeam;

// Edits the farm team's name, city and logo.
class EditMinorTeamSheet : public GameBottomSheet, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Input, TeamNameInput);
    VIEW(Input, TeamCityInput);
    VIEW(Label, Refusal);
    VIEW(TeamLogoPicker, TeamLogoPicker);

    void Show() override;
    void onLogoClick(const std::string& logo) override;

    Q_INVOKABLE void OnSelectLogoClick() { TeamLogoPicker.Show(*this, false, 0); }
    Q_INVOKABLE ACTS void OnValidateClick();

    std::shared_ptr<torvek::MinorTeam> MinorTeam;
    std::shared_ptr<const SportsTeam> CoachTeam;  // whose city a farm team without its own plays in
    std::function<void()> onSaved;

private:
    std::string FollowedCity() const;

    std::string selectedLogo;
};

}  // namespace torvek
