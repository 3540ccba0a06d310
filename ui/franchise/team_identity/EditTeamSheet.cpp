/*
 * Edits a team's name, city, logo and colour. Logo and colour picks are kept aside and only
 * previewed, and the names stay in their inputs, until OnValidateClick writes all of them to the
 * team and saves the season. Closing without confirming therefore leaves the team unchanged.
 * EditedTeam must be set before Show.
 */
#include "ui/franchise/team_identity/EditTeamSheet.h"

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/Require.h"
#include "ui/franchise/team_identity/TeamNames.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void EditTeamSheet::Show() {
    if (AbstractPlayerScreen::HasGameInProgress()) return ToastWithTranslation("coaching_team_name_edit_error");

    const SportsTeam& team = Require(EditedTeam, "the team to edit");
    // Drops picks from an earlier opening, which would otherwise be applied to this team on the
    // next confirmation.
    selectedLogo.clear();
    selectedCustomColor.reset();
    TeamNameInput.SetText(team.name);
    CityNameInput.SetText(team.city);
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    InitColorsSpinner();
    Refusal.SetVisible(false);
    GameBottomSheet::Show();
}

void EditTeamSheet::InitColorsSpinner() {
    CustomColorSpinner.Fill(EditedTeam->color);
    CustomColorLabel.SetColor(ColorUtils::ParseColor(EditedTeam->color));
}

void EditTeamSheet::OnColorSelected() {
    selectedCustomColor = CustomColorSpinner.Selected();
    // With no colour selected the label keeps its last colour, and confirming leaves the team's
    // own.
    if (selectedCustomColor) CustomColorLabel.SetColor(ColorUtils::ParseColor(selectedCustomColor->code));
}

void EditTeamSheet::OnSelectLogoClick() {
    TeamLogoPicker.Show(*this, true, EditedTeam->TrainingPoints);
}

void EditTeamSheet::onLogoClick(const std::string& logo) {
    selectedLogo = logo;
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(logo));
}

void EditTeamSheet::OnValidateClick() {
    const std::string name = TeamNameInput.Text();
    const std::string city = CityNameInput.Text();
    const std::string_view problem = TeamNames::ProblemWith(name, city);
    Refusal.SetText(problem.empty() ? "" : GetString(problem, name));
    Refusal.SetVisible(!problem.empty());
    // Leaves before any write, so a refused name or city does not let a new logo or colour through
    // either.
    if (!problem.empty()) return;

    EditedTeam->name = name;
    EditedTeam->city = city;
    // Empty means that no logo was picked, so the present one stays.
    if (!selectedLogo.empty()) EditedTeam->logo = selectedLogo;
    if (selectedCustomColor) EditedTeam->color = selectedCustomColor->code;
    BasketballDataContainer::Instance().SaveSeason(false);
    Hide();
    if (onSaved) onSaved();
}

}  // namespace torvek

#include "moc_EditTeamSheet.cpp"
