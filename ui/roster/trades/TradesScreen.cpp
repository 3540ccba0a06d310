/*
 * Lets the coach build a trade with another team, see how it is judged and carry it out. One trade
 * object holds both sides; picked players, draft picks, offers and removals edit it, and UpdateUi
 * then redraws both sides and the verdict. Validating starts a delay in which the deal can be
 * called off, after which the trade is judged again before it is executed and saved. The trade is
 * created on the first navigation that finds no game in progress, and the other methods count on
 * it.
 */
#include "ui/roster/trades/TradesScreen.h"

#include <algorithm>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Strings.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

using Verdict = CoachTrade::Verdict;

// Milliseconds between the tap on validate and the execution, so the coach has 3.5 seconds to call
// the deal off.
constexpr Clock::Milliseconds TIME_TO_UNDO{3500};
// Top of the interest bar; a refused trade's gap is taken off it.
constexpr int FULL_INTEREST = 100;

bool IsInternational(const std::shared_ptr<BasketballPlayer>& player) {
    // A player without a contract counts as not international.
    return player->currentContract && player->currentContract->isInternational;
}

bool LeavesTooFew(const CoachTrade::Side& side) {
    const auto& roster = side.team->ListPlayers;
    // International players do not count towards the minimum: a roster of 15 with 2 of them,
    // giving up 3 others, leaves 10.
    const auto staying = std::ssize(roster) - std::ranges::count_if(roster, IsInternational) - std::ssize(side.players);
    return staying < BasketballTeam::MIN_PLAYERS_COUNT;
}

}  // namespace

REGISTER_SCREEN(TradesScreen, "Clubhouse/TradesScreen");

std::string_view TradesScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_TRADE;
}

void TradesScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (HasGameInProgress()) {
        ToastWithTranslation("trade_error_game_progress");
        return Finish(true);
    }

    // Created once and kept, so a trip to the player picker and back does not lose what is already
    // in the trade.
    if (!trade) {
        LoadingLayout.onDismiss = [this] { OnUndoClick(); };
        trade.emplace(*season, coachTeam);
        // Leaves the coach's team out of the list, so it cannot be chosen as its own partner.
        const auto isOther = [this](const auto& team) { return team != coachTeam; };
        TeamPickerDialog.SetTeams(this, ListExtensions::Where(season->ListTeams, isOther));
    }
    // Comes before the new arguments are applied, because players may have left their teams while
    // another screen was open.
    trade->DropDepartedPlayers();
    if (const auto* result = args.As<LineupResultArgs>()) onPlayerPicked(*result);
    if (const auto* offer = args.As<TradeOfferArgs>()) trade->FillFromOffer(*offer->TradeOffer);
    UpdateUi();
}

void TradesScreen::OnTeamClick(const SportsTeam& team) {
    // The partner is looked up by id, so that the trade works on the season's own team object.
    trade->SetPartner(season->getTeamById(team.id));
    UpdateUi();
}

void TradesScreen::PickPlayerOf(const CoachTrade::Side& side) {
    // The choice comes back later as LineupResultArgs in OnNavigateTo, which hands it to
    // onPlayerPicked.
    LoadScreen("LineupScreen", LineupArgs{.TeamId = side.team->id, .IsPlayerPicker = true});
}

void TradesScreen::onPlayerPicked(const LineupResultArgs& result) {
    const auto team = season->getTeamById(result.TeamId);
    if (!team) return;
    // A player from a third team makes that team the new partner before he is added to its side.
    if (team != coachTeam && team != trade->partner.team) trade->SetPartner(team);

    const auto player = team->getPlayerById(result.PlayerId);
    // International players are turned away here with a message; OnNavigateTo still redraws the
    // screen afterwards.
    if (player && IsInternational(player)) return ToastWithTranslation("scouting_trade_error");
    (team == coachTeam ? trade->coach : trade->partner).AddPlayer(player);
}

void TradesScreen::OnAddingDraftPickClick(bool isFromCoachTeam) {
    // A negative draftOrder means that there is no pick to trade yet. The coach's team is checked
    // whichever side gives the pick.
    if (coachTeam->draftOrder < 0) co_return ToastWithTranslation("trade_add_draft_pick_not_available");
    auto choosing = DraftPickPicker.Show(GetString("trade_add_draft_pick"), GetStringArray("trade_picks_rounds"));
    const int round = co_await choosing;
    if (round == GenericStringPickerPopup::NOTHING_SELECTED) co_return;

    using enum CoachTrade::Side::PickResult;
    // The round is an index into trade_picks_rounds, the same array that later labels the pick.
    // Just a pick that was added changes the trade, so the two error cases do not redraw.
    switch ((isFromCoachTeam ? trade->coach : trade->partner).AddPick(round)) {
        case AlreadyGiven: co_return ToastWithTranslation("trade_add_draft_pick_error_already_given");
        case AlreadyInTrade: co_return ToastWithTranslation("trade_add_draft_pick_error");
        case Added: UpdateUi();
    }
}

void TradesScreen::OnMakeItWorkClick() {
    if (!trade->MakeItWork()) ToastWithTranslation("trade_make_it_work_error");
    // Redraws in both cases, so the screen matches the trade whatever the attempt has left in it.
    UpdateUi();
}

void TradesScreen::OnValidateClick() {
    LoadingLayout.Show();
    LoadingLayout.Play();
    // The number is raised before the wait starts, which makes an earlier wait outdated. This
    // handler returns without waiting for the delay.
    auto wait = ExecuteUnlessCalledOff(++validations);  // runs on by itself
}

// The wait is not the tap's work: once the deal is called off, the trade can be made again at once. An undone wait
// runs on, so each validation has a number and only the latest counts.
Task<> TradesScreen::ExecuteUnlessCalledOff(int validation) {
    co_await Delay(TIME_TO_UNDO);
    // Both checks are needed. Validate, undo, and validate again after 2 seconds: at 3.5 the first
    // wait finds the layout shown but its number outdated, and the second executes at 5.5. After
    // an undo alone, the hidden layout stops it.
    if (validation == validations && LoadingLayout.IsShown()) ValidateTradeForReal();
}

void TradesScreen::OnUndoClick() {
    // Without this check, a dismissal that arrives once the layout is hidden would announce a deal
    // as called off when nothing was pending.
    if (!LoadingLayout.IsShown()) return;
    LoadingLayout.Hide();
    ToastWithTranslation("trade_called_off");
}

// The league may have moved while the office was called: a deal that no longer holds says why, and stays on screen.
void TradesScreen::ValidateTradeForReal() {
    LoadingLayout.Hide();
    trade->DropDepartedPlayers();
    if (trade->Judge() != Verdict::Accepted) {
        // The redraw must come before the message, because it writes into FeedbackTradeLabel the
        // reason that the message quotes.
        UpdateUi();
        return ToastWithTranslation("trade_no_longer_holds", FeedbackTradeLabel.Text());
    }
    trade->Execute();
    UpdateUi();
    // Saved after the trade has been executed and before success is announced, so the save
    // includes the new rosters.
    BasketballDataContainer::Instance().SaveSeason(true);
    ToastWithTranslation("trade_success");
    Finish(true);
}

void TradesScreen::UpdateUi() {
    SecondTeam.OfferTitle.SetText(
        GetString("trade_second_team_offer_formatter", trade->partner.team->teamCompleteName()));
    CoachTeam.OfferTitle.SetText(GetString("trade_coach_team_offer"));
    UpdateSelectedPlayersUi(SecondTeam, trade->partner);
    UpdateSelectedPlayersUi(CoachTeam, trade->coach);
    UpdateTradeNegociation();
}

// Draws one side of the trade. The side is taken by reference and captured that way by the clear
// and pick callbacks, so they edit the trade itself and then redraw everything through UpdateUi.
void TradesScreen::UpdateSelectedPlayersUi(TradeSideView& view, CoachTrade::Side& side) {
    const BasketballTeam& team = *side.team;
    const QColor color = ColorUtils::Legible(ColorUtils::ParseColor(team.color));
    view.TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    view.OfferTitle.SetColor(color);
    view.Payroll.SetText(GetString("trade_team_payroll", trade->ToSpend(side)));
    view.Header.SetDisplay(StatsDisplay::Grades);
    view.AddPlayerButton.SetVisible(!side.IsFull());

    view.PlayersLayout.Clear();
    for (const auto& player : side.players) {
        auto& cell = view.PlayersLayout.Add<LineupCell>();
        cell.SetPlayer(*player, color, true, StatsDisplay::Grades);
        cell.onClick = [this, &team, player] { SeePlayerDetails(&team, player.get()); };
        cell.EnableClearButton([this, &side, player] {
            std::erase(side.players, player);
            UpdateUi();
        });
    }

    view.Picks.Clear();
    for (const int round : side.picks) {
        auto& cell = view.Picks.Add<TextCell>();
        // draftOrder counts from 0, so a value of 4 is shown as the fifth pick of the round.
        cell.Text.SetText(GetStringArray("trade_picks_rounds").at(round) + " (" +
                          Strings::getOrdinalFor(team.draftOrder + 1) + ")");
        cell.onClick = [this, &side, round] {
            std::erase(side.picks, round);
            UpdateUi();
        };
    }
}

// Turns the verdict into what is visible. The title and interest bar appear when the deal got as
// far as being judged on value, refused or accepted; an incomplete trade or a broken limit shows
// just the reason, and perhaps the button that tries to fix it.
void TradesScreen::UpdateTradeNegociation() {
    const Verdict verdict = trade->Judge();
    const bool isJudgedOnValue = verdict == Verdict::Refused || verdict == Verdict::Accepted;
    const int gap = verdict == Verdict::Refused ? trade->Gap() : 0;
    // A refused trade with a gap of 30 shows an interest of 70, and a gap of 130 stops at 0. Other
    // verdicts have a gap of 0, so an accepted trade fills the bar.
    const int interest = std::max(0, FULL_INTEREST - gap);

    FeedbackTradeTitle.SetVisible(isJudgedOnValue);
    FeedbackTradeTitle.SetText(GetString("trade_feedback_title_formatter", trade->partner.team->city));
    FeedbackInterestLabel.SetVisible(verdict == Verdict::Refused);
    FeedbackInterestLabel.SetText(GetString("trade_team_interest_formatter", interest));
    Interest.SetVisible(isJudgedOnValue);
    Interest.SetValue(interest, FULL_INTEREST);
    Interest.SetColor(verdict == Verdict::Accepted ? ColorUtils::GreenChipColor : ColorUtils::OrangeChipColor);
    ValidateTradeButton.SetVisible(verdict == Verdict::Accepted);
    // The button needs at least one partner player in the trade, so that there is something the
    // coach wants.
    MakeItWorkButton.SetVisible(verdict != Verdict::Accepted && !trade->partner.players.empty());

    switch (verdict) {
        case Verdict::Incomplete: return FeedbackTradeLabel.SetText(GetString("trade_feedback_incomplete"));
        case Verdict::BreaksBudget: return FeedbackTradeLabel.SetText(DescribeBudgetFault());
        case Verdict::BreaksRoster: return FeedbackTradeLabel.SetText(DescribeRosterFault());
        case Verdict::Refused: return FeedbackTradeLabel.SetText(DescribeRefusal(gap));
        case Verdict::Accepted: return FeedbackTradeLabel.SetText(GetString("trade_feedback_okay"));
    }
}

// The bounds belong to the next level up: 9 is small, 10 medium, 25 high and 50 extreme. Only the
// extreme text has the partner's city put in.
std::string TradesScreen::DescribeRefusal(int gap) const {
    if (gap < 10) return GetString("trade_feedback_ko_small");
    if (gap < 25) return GetString("trade_feedback_ko_medium");
    if (gap < 50) return GetString("trade_feedback_ko_high");
    return StringExtensions::ReplaceAll(GetString("trade_feedback_ko_extreme"), "CITY", trade->partner.team->city);
}

// Meant for a BreaksRoster verdict. The partner is tested first and is the one named when both
// sides fall short; if it has enough players, the coach's team is named without a test of its own.
std::string TradesScreen::DescribeRosterFault() const {
    constexpr int MINIMUM = BasketballTeam::MIN_PLAYERS_COUNT;
    if (!LeavesTooFew(trade->partner)) return GetString("trade_error_roster_team", MINIMUM);
    return GetString("trade_error_roster_other_team", trade->partner.team->city, MINIMUM);
}

// Names the first limit that is broken: the coach's team this year, then next year, then the
// partner in the same order. The amount is budget minus payroll, so 90 against 97 gives -7.
std::string TradesScreen::DescribeBudgetFault() const {
    const Trader::Payroll own = trade->PayrollAfter(trade->coach);
    const double budget = trade->BudgetOf(trade->coach);
    if (own.thisYear > budget) return GetString("trade_error_money_coach_team", budget - own.thisYear);
    if (own.nextYear > budget) return GetString("trade_error_money_coach_team_next_year", budget - own.nextYear);

    const Trader::Payroll theirs = trade->PayrollAfter(trade->partner);
    const BasketballTeam& partner = *trade->partner.team;
    if (theirs.thisYear > partner.teamMoney) {
        return GetString("trade_error_money_second_team", partner.city, partner.teamMoney - theirs.thisYear);
    }
    // Reached by elimination, without a comparison, so this method fits just a BreaksBudget
    // verdict.
    return GetString("trade_error_money_second_team_next_year", partner.city, partner.teamMoney - theirs.nextYear);
}

}  // namespace torvek

#include "moc_TradesScreen.cpp"
