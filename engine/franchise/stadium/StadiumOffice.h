#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/franchise/stadium/StadiumEngine.h"

// What the coach can do with his own stadium. An action that succeeds is saved; one that is refused changes nothing.
// The screens word the outcome, and send the analytics events.
namespace torvek::StadiumOffice {

enum class Outcome {
    Done,  // or, from a check, allowed
    GameInProgress,
    AlreadyBuilding,  // one shop or decoration between two home games
    NoFreeSpot,
    NoSpotLeftToBuy,  // full, with every extra spot bought
    NotEnoughMoney,
    NotOnOffer,  // built already, or too big for the stadium; an event while another is booked
    InvalidName,
};

struct ShopOffer {
    const StadiumShop* shop;
    double price;
};

// Whether the build list or the event list may be opened.
Outcome CheckNewShop(const Stadium& stadium);
Outcome CheckNewDecoration(const Stadium& stadium);
Outcome CheckNewEvent(const Stadium& stadium);

// The lists, whether the stadium can pay or not: shops from the grandest down, events from the cheapest up.
std::vector<ShopOffer> ListShopOffers(const Stadium& stadium, bool isDecoration);
std::vector<const StadiumEvent*> ListEvents();

// These three also report the money spent; the first two count for the starter chain.
Outcome Build(Stadium& stadium, const StadiumShop& shop);
// Without a typed name, an attraction is made up. The name chosen is that of the stadium's UpcomingEvent.
Outcome BookEvent(Stadium& stadium, const StadiumEvent& event, const std::string& typedName);
bool BuyExtraSpot(Stadium& stadium);

bool Extend(Stadium& stadium);

// Quotes and slashes are dropped; what is left must have 2 to 48 characters.
Outcome Rename(Stadium& stadium, std::string_view typedName);

// The stadium's place in the league, from 1.
int GetRank(const Stadium& stadium, StadiumRanking ranking);

}  // namespace torvek::StadiumOffice
