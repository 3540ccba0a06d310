/*
 * Runs the draft board and, on draft day, the draft. Arriving builds a new DraftDay and shows
 * either the board or an introduction. PlayDraft then loops over the picks: a computer team picks
 * after a short pause, while the coach's turn ends the loop and leaves the board open. His choice
 * in OnDraftPlayerClick is recorded and starts PlayDraft again, until the draft is over and
 * FinishDraft closes the screen. The stage decides which parts are visible and which taps count.
 */
#include "ui/roster/draft/DraftScreen.h"

#include <utility>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Strings.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

constexpr Clock::Milliseconds COMPUTER_PICK_TIME{350};
constexpr Clock::Milliseconds TURN_BANNER_TIME{3000};
// The toast comes with the first favourites only; after that the star has to speak for itself.
constexpr int FAVORITES_WITH_A_TOAST = 2;

}  // namespace

REGISTER_SCREEN(DraftScreen, "Clubhouse/DraftScreen");

std::string_view DraftScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_NEXT_GAME;  // it has no name of its own
}

void DraftScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    // The draft under way, its stage and its rows are all still here, and going on would replace
    // them with a new draft.
    if (fromBack) return;
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    DraftTitle.SetText(GetString("draft_board_title"));
    DraftHint.SetText(StringExtensions::FromHtml(GetString("draft_scouting_hint")));
    DraftYourTurnLayout.SetVisible(false);
    EnterStage(Stage::Board);

    // emplace drops any earlier DraftDay together with its picks. The unfiltered list is kept as
    // the order of the rows.
    boardOrder = draft.emplace(season).FilterListPlayers();
    Logger::Log("We have " + std::to_string(boardOrder.size()) + " players in the draft");
    draft->IsDraftDay() ? DisplayIntroduction() : DisplayPlayersList();
}

void DraftScreen::OnBackKey() {
    // Without a draft there is nothing to lose, so leaving is allowed.
    if (!draft || draft->CanLeave()) Finish(true);
}

// Visibility follows from the stage alone, so a new stage has to be given its place in each of
// these conditions. The back button is not among them: DisplayTurn sets it from CanLeave.
void DraftScreen::EnterStage(Stage next) {
    stage = next;
    const bool showsProspects = stage == Stage::Board || stage == Stage::CoachPick;
    PlayersList.SetVisible(showsProspects);
    FilterButton.SetVisible(showsProspects);
    DraftHint.SetVisible(stage == Stage::Board);
    DraftDayHint.SetVisible(stage == Stage::Introduction);
    LoadingScreen.SetVisible(stage == Stage::ComputerPick);
    RoundProgress.SetVisible(stage == Stage::ComputerPick || stage == Stage::CoachPick);
}

void DraftScreen::DisplayIntroduction() {
    DraftTitle.SetText("");
    CoachTeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    CoachTeamBackground.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    // The order counts from zero, so 0 is shown as the first pick. A negative one leaves the label
    // as it is.
    if (coachTeam->draftOrder >= 0) {
        CoachDraftTurnLabel.SetText(
            GetString("draft_hint_pick_number_formatter", Strings::getOrdinalFor(coachTeam->draftOrder + 1)));
    }
    EnterStage(Stage::Introduction);
}

void DraftScreen::DisplayPlayersList() {
    const BasketballPlayerList matching = draft.value().FilterListPlayers(DraftFilterSheet.ListSelectedChips);
    const BasketballDraftClass& draftClass = draft->Class();
    Content.Clear();
    // Walking the fixed order and skipping what does not match keeps the rows in place; the order
    // of the filtered list is not used.
    for (const auto& prospect : boardOrder) {
        if (!ListExtensions::Contains(matching, prospect)) continue;
        Content.Add<DraftPlayerCell>().SetPlayer(this, prospect, draftClass.IsFavorite(*prospect),
                                                 draftClass.IsRevealed(*prospect), draft->IsDraftDay());
    }
    Logger::Log("List players: " + std::to_string(Content.Count()));
}

void DraftScreen::OnFilterApplied() {
    DisplayPlayersList();
    Content.ScrollToTop();
}

void DraftScreen::OnFavoriteClick(const BasketballPlayer& player) {
    if (draft->ToggleFavorite(player) && draft->Class().GetFavoritesCount() <= FAVORITES_WITH_A_TOAST) {
        ToastWithTranslation("draft_set_favorite_player", player.name);
    }
}

void DraftScreen::OnPlayerClick(const std::shared_ptr<BasketballPlayer>& player) {
    // Tapping a prospect opens his details only while the coach is to pick.
    if (stage != Stage::CoachPick) return;
    selectedPlayer = player;
    // With no listener this copy of the row has no star, and with the draft day flag set a tap on
    // it does nothing instead of flipping the hidden star.
    DraftDetailsPlayerCell.SetPlayer(nullptr, player, false, draft->Class().IsRevealed(*player), true);
    DraftDetailsDialog.SetPlayer(*player, BasketballDraftClass::GetDraftRating(*player));
    DraftDetailsDialog.Show();
}

void DraftScreen::OnStartDraftDayClick() {
    // Once the draft has moved on from the introduction, another tap must not start a second loop.
    if (stage == Stage::Introduction) PlayDraft();
}

void DraftScreen::OnDraftPlayerClick() {
    // Taking the selection out means that a second tap finds none and cannot pick twice.
    const auto prospect = std::exchange(selectedPlayer, nullptr);
    if (!prospect || stage != Stage::CoachPick) return;
    draft->PickForCoach(prospect->id);
    // This resets the chips only. The rows are rebuilt by OnFilterApplied when his next turn
    // begins.
    DraftFilterSheet.ClearFilters();
    DraftYourTurnLayout.SetVisible(false);
    CloseDetailsDialog();
    PlayDraft();
}

// Runs up to the coach's next turn, or to the end.
Task<> DraftScreen::PlayDraft() {
    while (!draft->IsOver()) {
        DisplayTurn();
        if (draft->WaitsForCoach()) {
            BeginCoachTurn();
            // The loop does not wait for the coach. OnDraftPlayerClick starts it afresh after his
            // pick.
            co_return;
        }
        if (draft->IsCoachTurn()) {
            draft->PickAutomatically();  // nobody is left, so he passes
        } else {
            const Task<> pick = GeneratePickForTeam(draft->PickingTeam());
            co_await pick;
        }
    }
    FinishDraft();
}

void DraftScreen::DisplayTurn() {
    const int slotCount = static_cast<int>(draft->Order().size());
    // The slot is that of the pick about to be made, so this must run before it. With 30 slots, 0
    // picks give slot 1, 29 give slot 30, and 30 start the next round at slot 1.
    const int slot = static_cast<int>(draft->Picks().size()) % slotCount + 1;
    DraftTitle.SetText(GetString("draft_round", Strings::getOrdinalFor(draft->Round())));
    PickLabel.SetText(GetString(draft->IsCoachTurn() ? "draft_your_pick" : "draft_pick", slot, slotCount));
    RoundProgress.SetValue(slot, slotCount);
    BackButton.SetVisible(draft->CanLeave());
}

// The team is taken by value, so the coroutine holds on to it over the pause.
Task<> DraftScreen::GeneratePickForTeam(std::shared_ptr<BasketballTeam> team) {
    LoadingTitle.SetText(GetString("draft_loading_text", team->teamCompleteName()));
    LoadingImage.SetSprite(TeamUiUtils::GetTeamLogo(team->logo));
    LoadingImage.SetColor(ColorUtils::Legible(ColorUtils::ParseColor(team->color)));
    EnterStage(Stage::ComputerPick);
    LoadingImage.Play();

    co_await Delay(COMPUTER_PICK_TIME);
    draft->PickAutomatically();
}

Task<> DraftScreen::BeginCoachTurn() {
    // Players have been picked since the rows were last built, so they are built again before the
    // board is shown.
    OnFilterApplied();
    EnterStage(Stage::CoachPick);
    DraftYourTurnLayout.SetVisible(true);

    const std::size_t turn = draft->Picks().size();
    co_await Delay(TURN_BANNER_TIME);
    // If the coach picks within the three seconds, the count has grown and this older wait leaves
    // the banner alone; it may by then belong to his next turn.
    if (turn == draft->Picks().size()) DraftYourTurnLayout.SetVisible(false);
}

void DraftScreen::FinishDraft() {
    // A failure is logged and told to the coach, and the screen closes either way. The event and
    // the closing toast come only after Finish has succeeded.
    try {
        draft->Finish();
        SendEvent(AnalyticsConstants::EVENT_DRAFT_END);
        ToastWithTranslation("draft_finish", coachTeam->name);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ToastWithTranslation("draft_save_failed");
    }
    Finish(true);
}

}  // namespace torvek

#include "moc_DraftScreen.cpp"
