/*
 * Fills the header of a two-team scoreboard: names, logos, colors and the two selector labels.
 * Both teams must be set before any of these methods runs. A street game differs only in where the
 * visitor's logo comes from.
 */
#include "ui/shell/scoreboard/ScoreboardScreen.h"

#include "engine/basketball/match/BlacktopTeams.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void ScoreboardScreen::UpdateHeaderUi() {
    const BasketballTeam& home = Require(homeTeam, "the home team");
    const BasketballTeam& visitor = Require(visitorTeam, "the visiting team");
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(home.city));
    HomeTeamLabel.SetText(home.teamCompleteName());
    HomeTeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(home.logo));
    HomeTeamColor.SetColor(ColorUtils::ParseColor(home.color));
    VisitorTeamLabel.SetText(visitor.teamCompleteName());
    VisitorTeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(VisitorLogo()));
    VisitorTeamColor.SetColor(ColorUtils::ParseColor(visitor.color));
    // Home is option 0 and the visitor option 1, the same numbering that UpdateSquadSelectors
    // uses.
    Selectors.SetOptions({home.name, visitor.name});
}

void ScoreboardScreen::UpdateSquadSelectors(bool isHomeTeamSelected) {
    Selectors.SetValue(isHomeTeamSelected ? 0 : 1);
    Selectors.SetColor(ColorUtils::ParseColor((isHomeTeamSelected ? homeTeam : visitorTeam)->color));
}

// The result is a string of its own, not a reference, because the street teams it may come from
// are loaded into a local that ends with this call.
std::string ScoreboardScreen::VisitorLogo() const {
    if (!IsBlacktopMode()) return visitorTeam->logo;
    const BlacktopTeams streetTeams = BlacktopTeams::Load();
    const BlacktopTeam& definition = Require(streetTeams.GetTeamById(*blacktopTeamId), "the street team");
    // A made-up street team is given the coach team's logo; it shows the picture that the street-games list shows.
    return definition.Type == BlacktopTeam::TeamType::BENCH ? visitorTeam->logo : definition.Image;
}

}  // namespace torvek

#include "moc_ScoreboardScreen.cpp"
