// Showing the game as it stands.
#include <cstdlib>

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/Strings.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/roster/box_score/BoxscoreCell.h"
#include "ui/shell/live_game/GameScreen.h"

namespace torvek {
namespace {

constexpr double SPENT_BUTTON_OPACITY = 0.5;
constexpr int WHOLE_QUARTER = 100;  // percent

}  // namespace

void GameScreen::SelectBoxscoreTeam(bool isHomeTeam) {
    // Set first, because InitBoxscore and UpdateInGameUi both pick their team through ShownTeam.
    // The rows are then rebuilt before they are filled.
    isHomeTeamSelectedBoxscore = isHomeTeam;
    UpdateSquadSelectors(isHomeTeam);
    InitBoxscore();
    UpdateInGameUi();
}

// A substitute's row stays hidden until he has a box score.
void GameScreen::InitBoxscore() {
    const auto positions = GetStringArray("player_positions_acronyms");
    const BasketballPlayerList starters = ShownTeam().GetStarters();
    Content.Clear();
    // A street game gets rows for its starters only. A league game gets one for each listed
    // player, and UpdatePlayersList reveals the substitutes' rows later.
    for (const auto& player : IsBlacktopMode() ? starters : ShownTeam().ListPlayers) {
        const bool isStarter = Rosters::Contains(starters, player->id);
        auto& cell = Content.Add<BoxscoreCell>();
        cell.SetPlayer(player, positions, isStarter);
        cell.SetVisible(isStarter);
    }
}

// Whatever fails here, the game goes on.
void GameScreen::UpdateInGameUi() {
    // The steps share one try, so a step that throws leaves those after it undone until the next
    // update.
    try {
        HomeTeamScore.SetText(currentGame->HomeTeamScore);
        VisitorTeamScore.SetText(currentGame->VisitorTeamScore);
        StateOfPlayLabel.SetText(DescribeStateOfPlay());
        UpdateCommentary();
        UpdateClock();
        RemainingTimeoutLabel.SetText(GetString("game_timeout_remaining", currentGame->GetRemainingTimeouts()));
        // Dimmed when no timeout can be asked for or the loop is stopped, two of the cases in
        // which OnTimeoutClick does nothing.
        RemainingTimeoutLabel.SetOpacity(currentGame->CanAskForTimeout() && !shouldStopGameLoop ? 1
                                                                                                : SPENT_BUTTON_OPACITY);
        UpdatePlayersList();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        DataContainer::Instance().GetAnalyticsSender().OnCrash(error);
    }
}

std::string GameScreen::DescribeStateOfPlay() const {
    const int lead = currentGame->HomeTeamScore - currentGame->VisitorTeamScore;
    // Pause wins over the score, whatever the lead.
    if (PauseButton.IsOn()) return GetString("game_state_paused");
    // With no lead, 0-0 reads as the tip-off and 12-12 as a tie.
    if (lead == 0) return GetString(currentGame->HomeTeamScore == 0 ? "game_state_tip_off" : "game_state_tied");
    // The lead is negative when the visitors are ahead: 48-55 gives -7, shown as 7 beside the
    // leading team's name.
    return GetString("game_state_lead", currentGame->winnerTeam()->name, std::abs(lead));
}

void GameScreen::UpdateCommentary() {
    const std::string line = onCourtPersonaEngine ? onCourtPersonaEngine->GetTextToDisplay() : "";
    // Without an engine the line is empty too, so the pointer is not used below when it is null.
    if (line.empty()) return;
    // A featured player who is not found in the home team is taken for a visitor.
    const bool isHomePlayer = homeTeam->getPlayerById(onCourtPersonaEngine->GetFeaturedPlayerId()) != nullptr;
    OnCourtPersonaCard.Show(line, TeamUiUtils::GetTeamLogo(isHomePlayer ? homeTeam->logo : VisitorLogo()));
    // Reported even when the card is still busy with an earlier line and Show has dropped this
    // one.
    onCourtPersonaEngine->OnTextDisplayed();
}

// The final buzzer moves the quarter on, which must not read as overtime.
void GameScreen::UpdateClock() {
    // Returning here leaves the quarter label and the overtime toggle as they last stood.
    if (currentGame->IsFinished) return RemainingDurationProgressBar.SetValue(1);
    // Set before the label, which reads it back. LAST_QUARTER itself still counts as regular time.
    IsOvertime.SetOn(currentGame->CurrentQuarter > BasketballGame::LAST_QUARTER);
    CurrentQuarterLabel.SetText(IsOvertime.IsOn() ? "OT" : Strings::getOrdinalFor(currentGame->CurrentQuarter));
    RemainingDurationProgressBar.SetValue(currentGame->QuarterProgress(), WHOLE_QUARTER);
}

void GameScreen::UpdatePlayersList() {
    // Rows and statistics must belong to the same team, which holds because SelectBoxscoreTeam
    // rebuilds the rows whenever it changes the team.
    const BoxScores& teamStats = currentGame->TeamStatsOf(ShownTeam());
    const BasketballPlayerList& playersOnFloor = currentGame->PlayersOnFloorOf(ShownTeam());
    for (int row = 0; row < Content.Count(); ++row) {
        auto& cell = Content.At<BoxscoreCell>(row);
        const auto stats = teamStats.find(cell.Player->id);
        const bool isPlaying = Rosters::Contains(playersOnFloor, cell.Player->id);
        // A player with no statistics who is not on the floor keeps his row as it is: hidden for a
        // substitute, visible for a starter.
        if (stats == teamStats.end() && !isPlaying) continue;
        cell.SetVisible(true);
        // A player who has just come on may have no entry yet, so he gets empty statistics instead
        // of a read through the end iterator. His row then stays visible after he leaves the
        // floor.
        cell.UpdateStats(stats == teamStats.end() ? BasketGameStats() : stats->second, isPlaying);
    }
}

}  // namespace torvek
