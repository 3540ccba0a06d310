/*
 * Runs a timeout during a game: it counts down while the coach may swap players on the floor for
 * players on the bench. Picking a floor player opens the replacement group, where a suggestion or
 * the dropdown leads to the same swap in the game. The end of the countdown and a dismissal both
 * go through onTimeoutEnd, which must be set, since calling an empty std::function throws.
 */
#include "ui/roster/timeout/TimeoutSheet.h"

#include <utility>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/core/model/Rosters.h"
#include "ui/roster/box_score/BoxscoreCell.h"

namespace torvek {
namespace {

constexpr int MOST_SUGGESTIONS = 2;

}  // namespace

void TimeoutSheet::Show(std::shared_ptr<BasketballTeam> team, std::shared_ptr<BasketballGame> game) {
    coachTeam = std::move(team);
    currentGame = std::move(game);
    // The first player's gender qualifier selects the wording, so the roster must not be empty.
    TimeoutHint.SetText(GetString("game_timeout_hint", coachTeam->ListPlayers.at(0)->GetGenderQualifier()));
    HidePlayerSelection();
    UpdatePlayersOnFloor();
    Show();
    CountDown();
}

void TimeoutSheet::Hide(bool animate) {
    // Tasks are cancelled first, so that a countdown still waiting does not go on to call
    // onTimeoutEnd for a hidden sheet.
    CancelTasks();
    GameBottomSheet::Hide(animate);
}

void TimeoutSheet::Dismiss() {
    // Dismissing works in two steps: an open player selection closes first, and the next dismissal
    // ends the timeout.
    ReplacePlayerLayout.IsVisible() ? HidePlayerSelection() : onTimeoutEnd();
}

// It shows the whole seconds that are left, so from 23 to 0.
void TimeoutSheet::CountDown() {
    // With a duration of 24 the label runs through 24 values, 23 to 0. The 0 also stays for a
    // second, so the end comes after the full 24 seconds.
    for (int remainingDuration = TIMEOUT_DURATION - 1; remainingDuration >= 0; --remainingDuration) {
        RemainingDurationLabel.SetText(remainingDuration);
        co_await Delay(std::chrono::seconds(1));
    }
    onTimeoutEnd();
}

void TimeoutSheet::UpdatePlayersOnFloor() {
    Content.Clear();
    for (const auto& player : currentGame->PlayersOnFloorOf(*coachTeam)) {
        AddRow(Content, player).onClick = [this, player] { SelectPlayer(player); };
    }
}

void TimeoutSheet::SelectPlayer(std::shared_ptr<BasketballPlayer> player) {
    selectedPlayer = std::move(player);
    ReplacePlayerLayout.SetVisible(true);
    ReplaceByTitle.SetText(GetString("lineup_replace_by", selectedPlayer->name));

    const auto positions = GetStringArray("player_positions_acronyms");
    std::vector<std::string> options{GetString("game_timeout_replace_other_players")};
    ReplaceSuggestionsContent.Clear();
    // Options follow the bench order behind one placeholder, so bench index 2 becomes option 3.
    // OnDropdownPlayerSelected relies on that shift.
    for (const auto& substitute : Bench()) {
        options.push_back(BoxscoreCell::NameWithPosition(*substitute, positions));
        // Suggestions are the first bench players, in roster order, who share the selected
        // player's position; the others can be reached through the dropdown.
        if (substitute->Position == selectedPlayer->Position && ReplaceSuggestionsContent.Count() < MOST_SUGGESTIONS) {
            AddRow(ReplaceSuggestionsContent, substitute).onClick = [this, substitute] {
                ReplacePlayerByAnother(*selectedPlayer, *substitute);
            };
        }
    }
    ReplaceDropdown.SetOptions(options);
    ReplaceDropdown.SetValue(0);
}

void TimeoutSheet::OnDropdownPlayerSelected() {
    const int choice = ReplaceDropdown.Value();
    if (choice <= 0) return HidePlayerSelection();
    // Bench() is computed again here and matches the options as long as neither the roster nor the
    // floor has changed since SelectPlayer.
    ReplacePlayerByAnother(*selectedPlayer, *Bench().at(choice - 1));
}

void TimeoutSheet::ReplacePlayerByAnother(const BasketballPlayer& player, const BasketballPlayer& replacement) {
    currentGame->SwapPlayers(*coachTeam, player, replacement);
    // The floor rows are rebuilt after the swap, so they show the replacement and can be tapped
    // for another change.
    UpdatePlayersOnFloor();
    Logger::Log(player.name + " replaced by " + replacement.name);
    HidePlayerSelection();
}

BoxscoreCell& TimeoutSheet::AddRow(Rows& rows, const std::shared_ptr<BasketballPlayer>& player) {
    auto& cell = rows.Add<BoxscoreCell>();
    cell.SetPlayer(player, GetStringArray("player_positions_acronyms"), false);
    const BoxScores& teamStats = currentGame->TeamStatsOf(*coachTeam);
    // A player with no box score yet gets a row without stats; at() would throw for a missing id.
    if (teamStats.contains(player->id)) cell.UpdateStats(teamStats.at(player->id), false);
    return cell;
}

BasketballPlayerList TimeoutSheet::Bench() const {
    const BasketballPlayerList& floor = currentGame->PlayersOnFloorOf(*coachTeam);
    // This is a copy, so erasing the floor players leaves the team's roster whole. Players are
    // matched by id.
    BasketballPlayerList bench = coachTeam->ListPlayers;
    std::erase_if(bench, [&floor](const auto& player) { return Rosters::Contains(floor, player->id); });
    return bench;
}

}  // namespace torvek

#include "moc_TimeoutSheet.cpp"
