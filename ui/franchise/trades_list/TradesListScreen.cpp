/*
 * Lists the trade offers made to the coach, one cell each, and lets each be opened or refused.
 * UpdateUi is the one place that builds the rows: it reloads the stored offers, cleans them, and
 * finishes the screen if none is left. Navigation and refusals both end there, so a change to the
 * offers must be saved before it is called.
 */
#include "ui/franchise/trades_list/TradesListScreen.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/Markup.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

std::string NamesOf(const SportsTeam& team, const std::vector<std::string>& playerIds) {
    std::vector<std::string> names;
    for (const std::string& id : playerIds) names.push_back(Require(team.getPlayerById(id), "a player on offer").name);
    return Markup::Escape(StringExtensions::Join(", ", names));
}

}  // namespace

REGISTER_SCREEN(TradesListScreen, "Clubhouse/TradesListScreen");

void TradeCell::SetOffer(const TradeOffer& offer, const SportsTeam& coachTeam, const SportsTeam& secondTeam) {
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(secondTeam.logo));
    OfferPlayer.SetText(GetString("trade_offer_card_title", secondTeam.city));
    // Each id must be looked up in the club that owns the player: the offered ones in the second
    // team, the wanted ones in the coach's.
    OfferDetails.SetText(GetString("trade_details", Markup::Escape(secondTeam.city),
                                   NamesOf(secondTeam, offer.listProposingTeamPlayersId),
                                   NamesOf(coachTeam, offer.listWantedPlayersId)));
}

std::string_view TradesListScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_LIST_TRADES;
}

void TradesListScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    TradeNotifications.SetOn(season->IsAcceptingTradeNotifications);
    // Also runs on the way back from another screen, so an offer settled there does not linger
    // here.
    UpdateUi();
}

void TradesListScreen::UpdateUi() {
    listOffers = DataContainer::Instance().getListTradeOffers();
    TorvekEngine::CleanTradeOffers(*season, listOffers);
    // Tested after the cleaning, so offers that have all gone stale close the screen too.
    if (listOffers.empty()) return Finish(true);

    Content.Clear();
    for (const TradeOffer& offer : listOffers) {
        auto& cell = Content.Add<TradeCell>();
        cell.SetOffer(offer, *coachTeam, Require(season->getTeamById(offer.proposingTeamId), "an offer's team"));
        // The offer is captured by value, because the next UpdateUi replaces the list that the
        // reference points into.
        cell.onClick = [this, offer] { OnSeeTradeOfferClick(offer); };
        cell.onRefuse = [this, id = offer.id] { OnRefuseOfferClick(id); };
    }
}

void TradesListScreen::OnSeeTradeOfferClick(const TradeOffer& offer) {
    LoadScreen("Clubhouse/Trades", TradeOfferArgs{std::make_shared<TradeOffer>(offer)});
}

void TradesListScreen::OnRefuseOfferClick(const std::string& offerId) {
    std::erase_if(listOffers, [&](const TradeOffer& offer) { return offer.id == offerId; });
    // Saved first, since UpdateUi reloads the list from DataContainer and would bring the refused
    // offer back.
    DataContainer::Instance().saveTradeOffers(listOffers);
    UpdateUi();
}

void TradesListScreen::OnNotificationClick() {
    // Kept in a local, so the toast names the value set by this click even if the toggle moves
    // during the save.
    const bool isOn = season->IsAcceptingTradeNotifications = TradeNotifications.IsOn();
    co_await TorvekEngine::SaveSeasonAndPlayerAsync(*season, false);
    ToastWithTranslation(isOn ? "trade_notifications_on" : "trade_notifications_off");
}

}  // namespace torvek

#include "moc_TradesListScreen.cpp"
