#include "ui/franchise/farm/EditMinorTeamSheet.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/util/Require.h"
#include "ui/franchise/team_identity/TeamNames.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

constexpr int SHORTEST_CITY = 2;

}  // namespace

void EditMinorTeamSheet::Show() {
    if (AbstractPlayerScreen::HasGameInProgress()) return ToastWithTranslation("coaching_team_name_edit_error");

    const torvek::MinorTeam& team = Require(MinorTeam, "the farm team");
    TeamNameInput.SetText(team.Name);
    TeamCityInput.SetText(team.City);  // an empty city keeps following the coach team's
    onLogoClick(team.Logo);
    GameBottomSheet::Show();
}

void EditMinorTeamSheet::onLogoClick(const std::string& logo) {
    selectedLogo = logo;
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(logo));
}

void EditMinorTeamSheet::OnValidateClick() {
    const std::string name = TeamNameInput.Text();
    const std::string city = TeamCityInput.Text();
    if (!TeamNames::IsAllowed(name) || StringExtensions::Length(city) < SHORTEST_CITY) {
        return ToastWithTranslation("create_team_error_name");
    }

    MinorTeam->Logo = selectedLogo;
    MinorTeam->City = city;
    MinorTeam->Name = name;
    DataContainer::Instance().saveMinorTeam();
    Hide();
    if (onSaved) onSaved();
}

}  // namespace torvek

#include "moc_EditMinorTeamSheet.cpp"
