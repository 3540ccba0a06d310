/*
 * Declares the screen on which an offer is put together. The pending terms live in two private
 * fields, and the labels are only a picture of them: the click handlers change the fields and then
 * have the view redrawn. Nothing reaches the season before OnValidateClick.
 */
#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class BasketballPlayer;

// The coach writes one offer to a free agent or to a player of his own. The answer comes later, by mail.
class ContractOfferScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamLogo);
    VIEW(Label, PlayerName);
    VIEW(Label, PlayerHeader);
    VIEW(Label, YearsLabel);
    VIEW(Label, MoneyField);
    // Written once, when the screen opens, because changing the offer does not change what is left
    // to spend.
    VIEW(Label, RemainingMoneyLabel);
    VIEW(Progress, BudgetShare);
    VIEW(Label, SummaryLabel);
    VIEW(Group, ValidateButton);
    VIEW(Group, LifetimeContractButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnIncreaseYearsClick() { ChangeYears(1); }
    Q_INVOKABLE void OnDecreaseYearsClick() { ChangeYears(-1); }
    Q_INVOKABLE void OnAdd1MClick() { ChangeMoney(1); }
    Q_INVOKABLE void OnRemove1MClick() { ChangeMoney(-1); }
    // Money counts in millions, so 0.1 is 100 thousand.
    Q_INVOKABLE void OnAdd100KClick() { ChangeMoney(0.1); }
    Q_INVOKABLE void OnRemove100KClick() { ChangeMoney(-0.1); }
    Q_INVOKABLE void OnLifetimeContractClick();
    Q_INVOKABLE ACTS void OnValidateClick();

private:
    void Open(const ContractOfferArgs& args);
    // For use once a player has been found; the handlers go through it instead of reading the
    // pointer.
    BasketballPlayer& Player() const;
    double GetRemainingMoney() const;
    void ChangeYears(int step);
    void ChangeMoney(double step);
    void UpdateUi();
    void UpdateContractPlayerInfo();

    // Null until Open finds him.
    std::shared_ptr<BasketballPlayer> selectedPlayer;
    int contractProposedYears = 1;
    double contractOfferedMoney = 1;  // millions a year
    bool isExtensionContract = false;
    // Set when the offer has been sent.
    bool hasValidated = false;
};

}  // namespace torvek
