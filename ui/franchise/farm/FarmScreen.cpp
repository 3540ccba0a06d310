/*
 * Fetches the farm team on each arrival, back navigation included, and fills the shared header.
 * The header is not drawn on arrival: a derived screen calls UpdateHeaderUi itself, after this
 * OnNavigateTo, since it reads minorTeam.
 */
#include "ui/franchise/farm/FarmScreen.h"

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void FarmScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    minorTeam = DataContainer::Instance().getMinorTeam<BasketballMinorTeam>();
    Require(minorTeam, "the farm team");
}

void FarmScreen::UpdateHeaderUi() {
    // The background follows the coach team's city, even when the farm team has its own.
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamHeaderLogo.SetSprite(TeamUiUtils::GetTeamLogo(minorTeam->Logo));
    TeamName.SetText(minorTeam->GetTeamCompleteName(*coachTeam));
}

}  // namespace torvek

#include "moc_FarmScreen.cpp"
