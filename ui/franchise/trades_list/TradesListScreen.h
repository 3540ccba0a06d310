/*
 * Declares the list of trade offers and the cell that shows one. The cell only displays an offer
 * and passes a refusal on through its callback; the screen changes the list and stores it.
 */
#pragma once

#include "engine/core/model/TradeOffer.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class SportsTeam;

class TradeCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Label, OfferPlayer);
    VIEW(Label, OfferDetails);

    void SetOffer(const TradeOffer& offer, const SportsTeam& coachTeam, const SportsTeam& secondTeam);
    Q_INVOKABLE ACTS void OnRefuseClick() { onRefuse(); }

    // Must be set before the cell can be tapped, as calling an empty std::function throws.
    std::function<void()> onRefuse;
};

// The offers that other teams have made to the coach. It closes itself when none is left.
class TradesListScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(Toggle, TradeNotifications);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnNotificationClick();

private:
    void UpdateUi();
    void OnSeeTradeOfferClick(const TradeOffer& offer);
    void OnRefuseOfferClick(const std::string& offerId);

    // Reloaded by each UpdateUi.
    std::vector<TradeOffer> listOffers;
};

}  // namespace torvek
