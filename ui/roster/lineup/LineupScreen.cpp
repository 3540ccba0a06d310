/*
 * Shows a roster in one of several modes and lets the coach reorder his own. Open turns the
 * navigation arguments into the selected team and the mode flags, and UpdateUi draws everything
 * from those fields, so each action changes the state first and redraws afterwards. Swaps and
 * automatic ordering both end in SaveLineup, which redraws and saves the season. A tap on a row
 * goes to SelectPlayer, which either returns the player to the calling screen or opens his
 * details.
 */
#include "ui/roster/lineup/LineupScreen.h"

#include <cstdlib>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/rules/CoachOffers.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

constexpr int STARTERS_COUNT = BasketballTeam::STARTERS_COUNT;

// A starter's place goes only to players of its own or a neighbouring position, the closest first.
BasketballPlayerList SwapCandidates(const BasketballTeam& team, int slot) {
    const bool isStarter = slot < STARTERS_COUNT;
    // For a starter the slot number doubles as a position index: slot 2 accepts positions 1, 2 and
    // 3, with position 2 first. A bench slot uses -1 instead, so position 0 gets distance 1,
    // position 1 gets 2, and the candidates are simply sorted by position with nobody but the
    // player himself left out.
    const auto distance = [&](const auto& player) { return std::abs((isStarter ? slot : -1) - player->Position); };
    const auto candidates = ListExtensions::Where(team.ListPlayers, [&](const auto& player) {
        return player != team.ListPlayers.at(slot) && (!isStarter || distance(player) < 2);
    });
    return ListExtensions::OrderBy(candidates, distance);
}

}  // namespace

REGISTER_SCREEN(LineupScreen, "LineupScreen");

void LineupSwapCard::Show(const BasketballTeam& team, int slot,
                          const std::function<void(const BasketballPlayer&)>& onSwap) {
    SwapPlayerTitle.SetText(GetString("lineup_swap_title", team.ListPlayers.at(slot)->name));
    Header.SetDisplay(StatsDisplay::Grades);
    SwapScrollContent.Clear();
    for (const auto& candidate : SwapCandidates(team, slot)) {
        auto& cell = SwapScrollContent.Add<LineupCell>();
        cell.SetPlayer(*candidate, ColorUtils::ParseColor(team.color), true, StatsDisplay::Grades);
        // The lambda outlives this call, so it holds its own copies of the candidate and of
        // onSwap, which arrives by reference. The sheet is hidden before onSwap runs, because the
        // callback redraws the lineup behind it.
        cell.onClick = [this, candidate, onSwap] {
            Hide();
            onSwap(*candidate);
        };
        // The button gets a copy of the row's handler, so tapping either one makes the swap. It
        // must follow SetPlayer, which hides the button.
        cell.EnableSwapButton(cell.onClick);
    }
    // Calls the base sheet's Show, which the private using-declaration in the header keeps visible
    // beside the overload with three parameters.
    Show();
}

std::string_view LineupScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_LINEUP;
}

void LineupScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Arguments of another type, or none, open the coach's own team. On the way back Open is
    // skipped, so the team, the mode and the position filter survive, and only the content is
    // drawn again.
    if (!fromBack) Open(args.As<LineupArgs>() ? *args.As<LineupArgs>() : LineupArgs{.TeamId = coachTeam->id});
    UpdateUi();
}

// The assignments build on each other: isRosterMode and selectedTeam need isFreeAgents, and
// isEditable needs isPlayerTeam. Picking a player or browsing free agents implies roster mode, so
// those rows show contracts or prices. Editing is decided once here, and is refused while a game
// is in progress.
void LineupScreen::Open(const LineupArgs& args) {
    isFreeAgents = args.IsFreeAgents;
    isInPickerMode = args.IsPlayerPicker;
    isRosterMode = args.IsRosterMode || args.IsPlayerPicker || isFreeAgents;
    selectedTeam = isFreeAgents ? season->GetFreeAgentsTeam() : season->getTeamById(args.TeamId);
    isPlayerTeam = Require(selectedTeam, "the team to show").id == coachTeam->id;
    isEditable = isPlayerTeam && !HasGameInProgress();
    EditTeamSheet.EditedTeam = selectedTeam;
    EditTeamSheet.onSaved = [this] { UpdateUi(); };
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::OPEN_LINEUP);
}

void LineupScreen::UpdateUi() {
    // Free agents are paid by the coach, so in that mode the header shows his club and the money
    // he has left, not the free agents' team.
    const BasketballTeam& payer = isFreeAgents ? *coachTeam : *selectedTeam;
    // The order of the tests matters: free agents and the picker also set isRosterMode, so testing
    // that flag first would give all three the roster title.
    ToolbarTitle.SetText(GetString(isFreeAgents     ? "free_agents"
                                   : isInPickerMode ? "lineup_pick_player"
                                   : isRosterMode   ? "lineup_roster"
                                                    : "lineup_title"));
    ToolbarImage.SetSprite(TeamUiUtils::GetTeamBackground(payer.city));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(payer.logo));
    TeamName.SetText(payer.teamCompleteName());
    TeamMoney.SetText(isFreeAgents
                          ? GetString("trade_team_payroll", CoachOffers::GetRemainingMoney(*season, payer, false))
                          : GetString("lineup_payroll", payer.currentPayroll(), payer.teamMoney));
    DisplayPlayers();
    UpdateMenuUi();
}

void LineupScreen::DisplayPlayers() {
    const StatsDisplay statsDisplay = StatsHeader::FavoriteOf(*playerProfile);
    const QColor color = ColorUtils::ParseColor((isFreeAgents ? coachTeam : selectedTeam)->color);
    Header.SetDisplay(statsDisplay);
    TeamLayout.SetVisible(!isFreeAgents);
    for (Rows* rows : {&Starters, &Bench, &FreeAgents}) rows->Clear();

    // The slot is the index in the full list, also when the filter skips players. It decides
    // between starters and bench and is passed to OnSwap, so it must not become a count of visible
    // rows.
    for (int slot = 0; slot < std::ssize(selectedTeam->ListPlayers); ++slot) {
        const BasketballPlayer& player = *selectedTeam->ListPlayers[slot];
        // The first test asks whether a filter is set, not whether its value is nonzero: position
        // 0 is a valid filter.
        if (filteredPosition && player.Position != filteredPosition) continue;

        auto& cell = (isFreeAgents ? FreeAgents : slot < STARTERS_COUNT ? Starters : Bench).Add<LineupCell>();
        cell.SetPlayer(player, color, isRosterMode, statsDisplay);
        if (isFreeAgents) cell.MarkPendingOffer(player, *coachTeam);
        cell.onClick = [this, id = player.id] { SelectPlayer(id); };
        // The captured slot holds only until the order changes. Both reordering paths go through
        // SaveLineup, which rebuilds the rows with new slots.
        if (isEditable) cell.EnableSwapButton([this, slot] { OnSwap(slot); });
    }
}

void LineupScreen::UpdateMenuUi() {
    const bool isOtherTeam = !isPlayerTeam && !isFreeAgents;
    AutoLineupButton.SetVisible(isEditable && !isInPickerMode);
    ShareButton.SetVisible(isPlayerTeam);
    AwardsButton.SetVisible(isOtherTeam);
    EditTeamButton.SetVisible(isOtherTeam);
    SearchButton.SetVisible(isFreeAgents);
    FaFilterButton.SetVisible(isFreeAgents);
    FaFilterButton.SetText(filteredPosition ? GetStringArray("player_positions").at(*filteredPosition)
                                            : GetString("free_agents_filter_all"));
}

void LineupScreen::SelectPlayer(const std::string& playerId) {
    if (isInPickerMode) return GoBack(true, LineupResultArgs{selectedTeam->id, playerId});
    LoadScreen("PlayerDetailsScreen", PlayerDetailsArgs{selectedTeam->id, playerId, isFreeAgents});
}

// The callback keeps the player rather than the slot, so the swap concerns the man named in the
// sheet's title.
void LineupScreen::OnSwap(int slot) {
    const auto player = selectedTeam->ListPlayers.at(slot);
    LineupSwapCard.Show(*selectedTeam, slot, [this, player](const BasketballPlayer& replacement) {
        selectedTeam->SwapPlayers(*player, replacement);
        SaveLineup();
    });
}

void LineupScreen::onAutoReorganizeTeamClick() {
    selectedTeam->OrganizePositions();
    SaveLineup();
}

void LineupScreen::SaveLineup() {
    UpdateUi();
    BasketballDataContainer::Instance().SaveSeasonAsync(false);
}

void LineupScreen::OnFilterFreeAgentsClick() {
    std::vector<std::string> choices = GetStringArray("player_positions");
    choices.insert(choices.begin(), GetString("free_agents_filter_all"));
    auto choosing = FreeAgentsFilterPopup.Show(GetString("free_agents_filter"), choices);
    const int choice = co_await choosing;

    // The entry for all positions was inserted at index 0, so position indexes are shifted by one:
    // choice 3 filters on position 2. Zero or a negative choice removes the filter.
    filteredPosition = choice > 0 ? std::optional(choice - 1) : std::nullopt;
    UpdateUi();
    FreeAgents.ScrollToTop();
}

void LineupScreen::OnStatsDisplayClick() {
    Menu.Hide();
    // The redraw has to wait for the answer, since DisplayPlayers reads the favourite display from
    // the profile. It also runs when nothing was chosen, and then draws the same columns.
    co_await StatsHeader::PickDisplay(&StatsDisplayPopup);
    UpdateUi();
}

// Builds plain text with one line per player, using letter grades whatever display the coach
// prefers, because the heading names those five skills. The names come from selectedTeam and the
// title from coachTeam, which agree because the button is visible only for the coach's team.
void LineupScreen::OnShareLineupClick() {
    Menu.Hide();
    const auto positions = GetStringArray("player_positions_acronyms");
    std::string text =
        coachTeam->teamCompleteName() + "\nNAME - Shooting - 3P shooting - Rebounds - Assists - Defense\n**Starters**";
    for (int count = 0; const auto& player : selectedTeam->ListPlayers) {
        text += StringExtensions::format("\n({0}) {1}", positions.at(player->Position), player->name);
        for (const std::string& grade : LineupCell::GradesOf(*player)) text += " - " + grade;
        if (player->IsLegendary()) text += " * ";
        // The starters' heading is already in the text, so the bench heading is added right after
        // the last starter. Counting relies on the starters being first in ListPlayers.
        if (++count == STARTERS_COUNT) text += "\n**Bench**";
    }
    OsTaskHelper::ShareText(GetString("share"), text);
}

void LineupScreen::OnSearchFaScreen() {
    LoadScreen("Clubhouse/Search", SearchArgs{.IsFreeAgents = true});
}

void LineupScreen::OnAwardsClick() {
    Menu.Hide(false);
    LoadScreen("Clubhouse/AwardsScreen", AwardsArgs{selectedTeam->id});
}

void LineupScreen::OnStrategiesDashboardClick() {
    LoadScreen("StrategiesDashboardScreen", StrategiesDashboardArgs{selectedTeam->id});
}

}  // namespace torvek

#include "moc_LineupScreen.cpp"
