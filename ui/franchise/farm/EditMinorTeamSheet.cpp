/*
 * Edits the farm team in a sheet whose fields are drafts: the team itself changes only when a
 * valid form is confirmed. The host must set MinorTeam before Show, and CoachTeam as well, because
 * its city stands in for a missing one. Confirming writes the fields, stores the team, hides the
 * sheet and then calls onSaved if it is set.
 */
#include "ui/franchise/farm/EditMinorTeamSheet.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/util/Require.h"
#include "ui/franchise/team_identity/TeamNames.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void EditMinorTeamSheet::Show() {
    if (AbstractPlayerScreen::HasGameInProgress()) return ToastWithTranslation("coaching_team_name_edit_error");

    const torvek::MinorTeam& team = Require(MinorTeam, "the farm team");
    TeamNameInput.SetText(team.Name);
    TeamCityInput.SetText(team.City.empty() ? FollowedCity() : team.City);  // the city that its name shows
    // Goes through the picker's callback to set both the preview and selectedLogo; without it,
    // confirming with no new pick would save a stale or empty logo.
    onLogoClick(team.Logo);
    Refusal.SetVisible(false);
    GameBottomSheet::Show();
}

std::string EditMinorTeamSheet::FollowedCity() const {
    return Require(CoachTeam, "the coach's team").city;
}

void EditMinorTeamSheet::onLogoClick(const std::string& logo) {
    selectedLogo = logo;
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(logo));
}

void EditMinorTeamSheet::OnValidateClick() {
    const std::string name = TeamNameInput.Text();
    const std::string city = TeamCityInput.Text();
    const std::string_view problem = TeamNames::ProblemWith(name, city);
    Refusal.SetText(problem.empty() ? "" : GetString(problem, name));
    Refusal.SetVisible(!problem.empty());
    // Leaves before the first write, so a refused form keeps the sheet open and the team
    // unchanged.
    if (!problem.empty()) return;

    MinorTeam->Logo = selectedLogo;
    // A farm team that had no city of its own and is saved with the one shown keeps following the coach team's.
    if (!(MinorTeam->City.empty() && city == FollowedCity())) MinorTeam->City = city;
    MinorTeam->Name = name;
    DataContainer::Instance().saveMinorTeam();
    Hide();
    if (onSaved) onSaved();
}

}  // namespace torvek

#include "moc_EditMinorTeamSheet.cpp"
