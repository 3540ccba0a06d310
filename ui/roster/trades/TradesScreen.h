/*
 * Declares the screen that builds a trade between the coach's team and a partner, the card for one
 * side of it and the popup that covers a pending deal. A single CoachTrade holds both sides, and
 * the two add-player handlers go through PickPlayerOf with the side they concern. The handlers
 * marked Q_INVOKABLE are the ones QML can call; the private methods do the work behind them.
 */
#pragma once

#include <functional>
#include <optional>

#include "engine/basketball/market/CoachTrade.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/GenericStringPickerPopup.h"
#include "ui/kit/overlays/TeamPickerPopup.h"
#include "ui/roster/lineup/LineupCell.h"

namespace torvek {

// What one team puts on the table; drawn by TradeSideCard.qml.
class TradeSideView : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Label, OfferTitle);
    VIEW(Label, Payroll);
    VIEW(StatsHeader, Header);
    VIEW(Rows, PlayersLayout);
    VIEW(Rows, Picks);
    VIEW(Group, AddPlayerButton);
};

// Open while a deal is pending. Closing it, whichever way, calls the deal off.
class PendingTradePopup : public GamePopup {
    Q_OBJECT

public:
    // Hands the whole dismissal to the callback and hides nothing by itself. Calling an empty
    // std::function throws std::bad_function_call, so onDismiss has to be assigned before the
    // popup can be dismissed.
    void Dismiss() override { onDismiss(); }

    std::function<void()> onDismiss;
};

// The trade builder: both sides of a deal, and what the partner thinks of it.
class TradesScreen : public AbstractPlayerScreen, public ITeamPickerListener {
    Q_OBJECT

public:
    VIEW(TradeSideView, SecondTeam);
    VIEW(TradeSideView, CoachTeam);
    VIEW(Label, FeedbackTradeTitle);
    VIEW(Label, FeedbackTradeLabel);
    VIEW(Label, FeedbackInterestLabel);
    VIEW(Progress, Interest);
    VIEW(Group, MakeItWorkButton);
    VIEW(Group, ValidateTradeButton);

    VIEW(PendingTradePopup, LoadingLayout);
    VIEW(TeamPickerPopup, TeamPickerDialog);
    VIEW(GenericStringPickerPopup, DraftPickPicker);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
    void OnTeamClick(const SportsTeam& team) override;

    Q_INVOKABLE void OpenTeamPicker() { TeamPickerDialog.Show(); }
    // Dereferences the optional, as the handler for the second team does, so a trade must exist
    // before either button can be clicked.
    Q_INVOKABLE void OnAddCoachTeamPlayerClick() { PickPlayerOf(trade->coach); }
    Q_INVOKABLE void OnAddSecondTeamPlayerClick() { PickPlayerOf(trade->partner); }
    Q_INVOKABLE void OnAddingDraftPickClick(bool isFromCoachTeam);
    Q_INVOKABLE void OnMakeItWorkClick();
    Q_INVOKABLE ACTS void OnValidateClick();
    Q_INVOKABLE void OnUndoClick();

private:
    void PickPlayerOf(const CoachTrade::Side& side);
    void onPlayerPicked(const LineupResultArgs& result);
    Task<> ExecuteUnlessCalledOff(int validation);
    void ValidateTradeForReal();

    void UpdateUi();
    void UpdateSelectedPlayersUi(TradeSideView& view, CoachTrade::Side& side);
    void UpdateTradeNegociation();
    std::string DescribeRefusal(int gap) const;
    std::string DescribeRosterFault() const;
    std::string DescribeBudgetFault() const;

    // Empty when the screen is constructed, which is why the handlers that use it depend on a
    // trade having been set up first.
    std::optional<CoachTrade> trade;
    int validations = 0;
};

}  // namespace torvek
