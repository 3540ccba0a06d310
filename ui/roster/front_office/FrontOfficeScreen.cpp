/*
 * Fills the club page from coachTeam and the season. On a forward visit OnNavigateTo hands the
 * team to the editing sheets and wires their callbacks, and on each visit UpdateUi redraws the
 * page, passing the team on to FansCard::Show and ending with the strategy labels. The page reads
 * coachTeam again after an edit, so the sheets change the team itself and hand no values back
 * here. The watch list handler is a coroutine that waits for the popup before it opens the chosen
 * player.
 */
#include "ui/roster/front_office/FrontOfficeScreen.h"

#include <algorithm>

#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

constexpr int FANS_PER_LEVEL = 66;
constexpr int BONUS_PER_LEVEL = 5;
constexpr int MAX_BONUS = 30;

// Strategy ids are looked up separately for offense and defense, so isOffense must match the team
// field that the id comes from.
std::string StrategyName(int id, bool isOffense) {
    return Require(BasketballDataContainer::Instance().GameStrategies->GetStrategyById(id, isOffense), "a strategy")
        .Name;
}

}  // namespace

REGISTER_SCREEN(FrontOfficeScreen, "Clubhouse/FrontOfficeScreen");

void FansCard::Show(const SportsTeam& team) {
    FansLabel.SetText(GetString("fans_number", team.popularity));
    // The integer division comes first on purpose, so the bonus rises in steps: 150 fans give 150
    // / 66 = 2 levels and a bonus of 10, and 197 fans still give 10. The cap takes effect from 462
    // fans, where seven levels would give 35.
    CurrentBonusLabel.SetText(
        GetString("fans_current_bonus", std::min(MAX_BONUS, team.popularity / FANS_PER_LEVEL * BONUS_PER_LEVEL)));
    PopularityProgressBar.SetValue(team.popularity, PLATINIUM_LEVEL_FANS);
    FansTeamIcon.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));

    PopularityLevelLabels.Clear();
    for (const std::string& level : GetStringArray("fans_levels")) {
        // Count() is read before the row is added, so it is the index of the level about to be
        // drawn. The thresholds are therefore 0, 66, 132 and so on: with 140 fans the first three
        // labels are opaque and the rest are dimmed.
        const bool isReached = team.popularity >= FANS_PER_LEVEL * PopularityLevelLabels.Count();
        Label& label = PopularityLevelLabels.Add<Label>();
        label.SetText(level);
        label.SetOpacity(isReached ? 1 : 0.5);
    }
}

std::string_view FrontOfficeScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_COACHING;
}

void FrontOfficeScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the sheets as they were set up, and skipping this block also avoids a
    // second connection to the same signal. The redraw below still runs, since the screen that was
    // left may have changed the team.
    if (!fromBack) {
        ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::OPEN_FRONT_OFFICE);
        CoachingStyleSheet.CoachTeam = coachTeam;
        EditTeamSheet.EditedTeam = coachTeam;
        EditTeamSheet.onSaved = EditCoachesSheet.onSaved = [this] { UpdateUi(); };
        connect(&CoachingStyleSheet, &Overlay::isShownChanged, this, &FrontOfficeScreen::UpdateCoachingStrategyUi);
    }
    UpdateUi();
}

void FrontOfficeScreen::UpdateUi() {
    const BasketballTeam& team = *coachTeam;
    ApplyTeamColor();
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(team.city));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    TeamName.SetText(team.teamCompleteName());

    TotalMoney.SetText(GetString("money_total_formatter", team.teamMoney));
    UsedMoney.SetText(GetString("money_total_used_formatter", team.currentPayroll()));
    UsedShare.SetValue(team.currentPayroll(), team.teamMoney);
    ExtensionsMoney.SetText(GetString("money_total_remaining_extensions_formatter", team.moneyForExtension()));
    FreeAgentsMoney.SetText(GetString("money_total_remaining_free_agents_formatter", team.moneyForFreeAgents()));

    // draftOrder counts from zero, and a negative value means that there is no pick to show. Order
    // 0 is displayed as the ordinal of 1. The text is set even when the label is hidden.
    NextDraftPick.SetVisible(team.draftOrder >= 0 && season->currentDay < season->draftDay());
    NextDraftPick.SetText(GetString("draft_pick_number_formatter", Strings::getOrdinalFor(team.draftOrder + 1)));
    FansCard.Show(team);
    UpdateCoachingStrategyUi();
}

// Kept apart from UpdateUi so that the coaching sheet can refresh these three labels without
// redrawing the whole page.
void FrontOfficeScreen::UpdateCoachingStrategyUi() {
    CoachName.SetText(GetString("front_office_coach", coachTeam->coachName));
    OffenseStrategy.SetText(
        GetString("offense_strategy_formatter", StrategyName(coachTeam->MainOffenseStrategy, true)));
    DefenseStrategy.SetText(
        GetString("defense_strategy_formatter", StrategyName(coachTeam->MainDefenseStrategy, false)));
}

void FrontOfficeScreen::OnEditCoachingStyleClick() {
    if (HasGameInProgress()) return ToastWithTranslation("coaching_team_name_edit_error");
    CoachingStyleSheet.Show();
}

void FrontOfficeScreen::OnEditRotationsClick() {
    if (HasGameInProgress()) return ToastWithTranslation("coaching_team_name_edit_error");
    CoachingRotationsSheet.Show(coachTeam);
}

void FrontOfficeScreen::OnDisplayWatchListClick() {
    SendEvent(AnalyticsConstants::EVENT_WATCH_LIST);
    const BasketballPlayerList watched = ListExtensions::Where(season->GetAllListPlayers(), [](const auto& player) {
        return ListExtensions::Contains(DataContainer::Instance().GetWatchList(), player->id);
    });
    if (watched.empty()) co_return ToastWithTranslation("watch_list_empty");

    // The names keep the order of watched, so the index that the popup returns is valid for both
    // lists. Sorting or filtering one of them alone would open the wrong player.
    std::vector<std::string> names;
    for (const auto& player : watched) names.push_back(player->name);
    auto choosing = WatchListPopup.Show(GetString("watch_list"), names);
    const int choice = co_await choosing;
    if (choice == GenericStringPickerPopup::NOTHING_SELECTED) co_return;
    SeePlayerDetails(season->GetPlayerTeamById(watched.at(choice)->id).get(), watched.at(choice).get());
}

}  // namespace torvek

#include "moc_FrontOfficeScreen.cpp"
