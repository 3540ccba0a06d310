/*
 * Lists the street teams as cells and starts a game against the one tapped. Every arrival, back
 * navigation included, rebuilds the list, so each cell's availability is judged again from the
 * season and roster. That verdict dims the cell and is stored in its click handler, where the
 * tests for a running game and a fieldable roster are made afresh.
 */
#include "ui/franchise/blacktop/BlacktopScreen.h"

#include "engine/basketball/match/BlacktopTeams.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

REGISTER_SCREEN(BlacktopScreen, "Blacktop/BlacktopScreen");

void BlacktopCell::SetTeam(const BlacktopTeam& team, const SportsTeam& coachTeam) {
    TeamName.SetText(team.Name);
    TeamDescription.SetText(team.Description);
    // A BENCH entry borrows the coach team's colour and logo, but its name and description still
    // come from the entry itself.
    const bool isBench = team.Type == BlacktopTeam::TeamType::BENCH;
    TeamBackground.SetColor(ColorUtils::ParseColor(isBench ? coachTeam.color : team.TeamColor));
    TeamImage.SetSprite(TeamUiUtils::GetTeamLogo(isBench ? coachTeam.logo : team.Image));
}

std::string_view BlacktopScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_BLACKTOP;
}

void BlacktopScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void BlacktopScreen::UpdateUi() {
    Content.Clear();
    for (const BlacktopTeam& team : BlacktopTeams::Load().ListTeams) AddBlacktopCell(team);
}

void BlacktopScreen::AddBlacktopCell(const BlacktopTeam& team) {
    auto& cell = Content.Add<BlacktopCell>();
    cell.SetTeam(team, *coachTeam);
    // A bench of fewer than five, say, cannot take the court; the game would have nobody to field.
    const bool canPlay = BlacktopTeams::CanField(*coachTeam) && BlacktopTeams::CanPlay(*season, *coachTeam, team);
    cell.SetOpacity(canPlay ? 1 : 0.5);
    // The id is copied rather than the team reference, because the handler runs after this call
    // has returned.
    cell.onClick = [this, id = team.Id, canPlay] { OnBlacktopTeamClick(id, canPlay); };
}

void BlacktopScreen::OnBlacktopTeamClick(int teamId, bool canPlay) {
    if (HasGameInProgress()) return ToastWithTranslation("blacktop_game_progress_error");
    // A short roster also makes canPlay false, so this test has to come first or the coach would
    // read only that the team is unavailable.
    if (!BlacktopTeams::CanField(*coachTeam)) return ToastWithTranslation("blacktop_roster_too_short");
    if (!canPlay) return ToastWithTranslation("blacktop_team_unavailable");
    LoadScreen("GameScreen", BlacktopArgs{teamId});
    SendEvent(AnalyticsConstants::EVENT_BLACKTOP_GAME);
}

}  // namespace torvek

#include "moc_BlacktopScreen.cpp"
