/*
 * Shows the farm team's record, players and training hint, and hosts the sheet that edits its
 * identity. The base class loads the team first, then the sheet is wired, then everything is
 * drawn; a saved edit runs the same full redraw through onSaved. Tapping a player opens the
 * details screen.
 */
#include "ui/franchise/farm/MinorTeamScreen.h"

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {

REGISTER_SCREEN(MinorTeamScreen, "Clubhouse/MinorTeamScreen");

std::string_view MinorTeamScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_MINOR_TEAM;
}

void MinorTeamScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    FarmScreen::OnNavigateTo(args, fromBack);
    // The callback outlives a trip to another screen and back, so it is set only on a forward
    // arrival, as is the report of the starter challenge.
    if (!fromBack) {
        EditMinorTeamSheet.MinorTeam = minorTeam;
        EditMinorTeamSheet.onSaved = [this] { UpdateUi(); };
        ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::OPEN_FARM_TEAM);
    }
    // Handed over on every arrival, so the sheet takes its fallback city from the same team object
    // as this screen.
    EditMinorTeamSheet.CoachTeam = coachTeam;
    UpdateUi();
}

void MinorTeamScreen::UpdateUi() {
    UpdateHeaderUi();
    UpdateRecordUi();
    UpdatePlayersUi();
    TrainingHint.SetText(GetString("minor_team_training_points_help", coachTeam->TrainingPoints));
}

void MinorTeamScreen::UpdateRecordUi() {
    TeamRecordLabel.SetText(StringExtensions::format("{0}-{1}", minorTeam->Wins, minorTeam->Losses));
    TeamRecordPercentageLabel.SetText(StringExtensions::format("{0:0.000}", minorTeam->WinningPercentage()));

    // The losing advice only when the losses exceed the wins; a level record is holding its own.
    const char* advice = minorTeam->Losses > minorTeam->Wins ? "minor_team_advice_losing" : "minor_team_advice_winning";
    // An empty roster gets the general hint whatever the record says; the advice is used only when
    // there are players.
    TeamRecordDescriptionLabel.SetText(minorTeam->getListPlayers().empty() ? GetString("minor_team_hint")
                                                                           : GetString(advice, minorTeam->Name));
}

void MinorTeamScreen::UpdatePlayersUi() {
    // The header and the cells must be given the same display mode, or the column titles would not
    // match the values beneath them.
    LineupHeader.SetDisplay(StatsDisplay::Grades);
    LineupHeader.SetVisible(!minorTeam->getListPlayers().empty());
    PlayersList.Clear();
    for (const auto& player : minorTeam->getListPlayers()) {
        auto& cell = PlayersList.Add<LineupCell>();
        cell.SetPlayer(*player, ColorUtils::ParseColor(minorTeam->Color), true, StatsDisplay::Grades);
        // Captures its own copy of the pointer, since the loop variable is gone by the time of a
        // tap.
        cell.onClick = [this, player] { SelectPlayer(*player); };
    }
}

void MinorTeamScreen::SelectPlayer(const SportsPlayer& player) {
    // TeamId is the coach team's id even here; IsMinorTeam is what marks the player as one of the
    // farm team's.
    LoadScreen("PlayerDetailsScreen",
               PlayerDetailsArgs{.TeamId = coachTeam->id, .PlayerId = player.id, .IsMinorTeam = true});
}

}  // namespace torvek

#include "moc_MinorTeamScreen.cpp"
