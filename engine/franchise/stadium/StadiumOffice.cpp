/*
 * Carries out what the coach does with his own stadium: checking whether he may build or book,
 * listing offers, building, booking, extending, renaming and ranking. Prices and counts come from
 * StadiumEngine, so he pays by the same curves as the computer teams. Each change is saved at
 * once. The Check functions also refuse while a game is in progress, which Build and BookEvent do
 * not ask, so a caller has to check first.
 */
#include "engine/franchise/stadium/StadiumOffice.h"

#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/ICareer.h"
#include "engine/franchise/challenges/ChallengesEngine.h"

namespace torvek::StadiumOffice {
namespace {

constexpr int SHORTEST_NAME = 2;
constexpr int LONGEST_NAME = 48;
// In this raw string the double quote, the backslash and the slash stand for themselves.
constexpr std::string_view CHARACTERS_BARRED_FROM_NAMES = R"("\/)";

StadiumEngine& Engine() {
    return StadiumEngine::GetInstance();
}

void Save() {
    Engine().StadiumContainer->SaveListStadiums();
}

void ReportSpending(double price) {
    DataContainer::Instance().GetAnalyticsSender().OnStadiumMoneySpent(static_cast<float>(price));
}

// Decorations take up no spot, as CountShops leaves them out.
bool HasFreeSpot(const Stadium& stadium) {
    return Engine().CountShops(stadium) < stadium.GetMaxShopsCount();
}

double PriceOf(const Stadium& stadium, const StadiumShop& shop) {
    return shop.IsDecoration() ? Engine().GetMonumentPrice(stadium) : Engine().GetShopPrice(stadium, shop);
}

std::string SampleText(std::string_view arrayKey) {
    return ListExtensions::Sample(DataContainer::Instance().GetStringProvider().getStringArray(arrayKey));
}

// Promotions and retro days keep their fixed name even if one was typed. For the other types a
// typed name wins, and an empty one is replaced by a random choice.
std::string NameAttraction(const StadiumEvent& event, const std::string& typedName) {
    if (!event.IsCustomizable()) return event.Name;
    if (!typedName.empty()) return typedName;
    if (event.type == StadiumEvent::EventType::TYPE_MOVIE) return SampleText("stadium_event_movies");
    if (event.type == StadiumEvent::EventType::TYPE_CONCERT) return SampleText("stadium_event_concert_bands");

    // Only the player promotion is left here. A player called "Lee" and an event called "Jersey
    // Night" give "Lee Jersey".
    const auto player = ListExtensions::Sample(ICareer::Current().GetCoachTeam().Roster());
    return Require(player, "player to promote").name + ' ' + StringExtensions::Split(event.Name, ' ').front();
}

}  // namespace

Outcome CheckNewShop(const Stadium& stadium) {
    // A shop has to pass all that a decoration has to, and then needs a spot as well.
    if (const Outcome outcome = CheckNewDecoration(stadium); outcome != Outcome::Done) return outcome;
    if (HasFreeSpot(stadium)) return Outcome::Done;
    // Tells a full stadium that can still buy a spot from one that cannot.
    return stadium.HasSpotsToUnlock() ? Outcome::NoFreeSpot : Outcome::NoSpotLeftToBuy;
}

Outcome CheckNewDecoration(const Stadium& stadium) {
    if (ICareer::Current().HasGameInProgress()) return Outcome::GameInProgress;
    return stadium.IsBuilding ? Outcome::AlreadyBuilding : Outcome::Done;
}

Outcome CheckNewEvent(const Stadium& stadium) {
    if (ICareer::Current().HasGameInProgress()) return Outcome::GameInProgress;
    return stadium.UpcomingEvent ? Outcome::NotOnOffer : Outcome::Done;
}

std::vector<ShopOffer> ListShopOffers(const Stadium& stadium, bool isDecoration) {
    const StadiumShopList buildable = Engine().GetBuildable(stadium, isDecoration);
    std::vector<ShopOffer> offers;
    // Sorted by the catalogue Price, dearest first, while the price offered is the one from the
    // curves. Neighbours of the same level therefore show the same price.
    for (const StadiumShop* shop : ListExtensions::OrderByDescending(buildable, &StadiumShop::Price)) {
        offers.push_back({shop, PriceOf(stadium, *shop)});
    }
    return offers;
}

std::vector<const StadiumEvent*> ListEvents() {
    // Cheapest first. The pointers lead into the engine's catalogue and are good only until it is
    // replaced.
    return ListExtensions::OrderBy(RefList<StadiumEvent>(Engine().StadiumData.ListEvents), &StadiumEvent::Price);
}

Outcome Build(Stadium& stadium, const StadiumShop& shop) {
    // Fixed before building, because the new shop itself makes the next one dearer. The same
    // figure is checked, paid and reported.
    const double price = PriceOf(stadium, shop);
    if (stadium.IsBuilding) return Outcome::AlreadyBuilding;
    // An offer may have been listed a while ago, so it is tested again against what the stadium
    // has now.
    if (stadium.HasBuilt(shop) || shop.SizeRequired > stadium.Size) return Outcome::NotOnOffer;
    if (!shop.IsDecoration() && !HasFreeSpot(stadium)) return Outcome::NoFreeSpot;
    // The exact sum is enough here: a price of 500 can be paid with 500.
    if (price > stadium.Money) return Outcome::NotEnoughMoney;

    stadium.buildShop(shop, price);
    // Saved before the post, the challenge and the report, so a failure in one of them cannot lose
    // the building.
    Save();
    DataContainer::Instance().GetPersonaEngine().addArbitraryFanMessage(
        {shop.PersonaText, Tokens().Add(Stadium::PARK_NAME_TOKEN, stadium.Name)});
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::BUILD_A_SHOP);
    ReportSpending(price);
    return Outcome::Done;
}

Outcome BookEvent(Stadium& stadium, const StadiumEvent& event, const std::string& typedName) {
    if (stadium.UpcomingEvent) return Outcome::NotOnOffer;
    if (event.Price > stadium.Money) return Outcome::NotEnoughMoney;

    // A copy is named and booked, so the catalogue's entry keeps its own text for the next
    // booking.
    StadiumEvent booking = event;
    booking.EventAttractionName = NameAttraction(event, typedName);
    stadium.OrganizeEvent(std::move(booking));
    Save();
    // Takes the price from event, since booking has been moved from by now.
    ReportSpending(event.Price);
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::BOOK_AN_EVENT);
    return Outcome::Done;
}

bool BuyExtraSpot(Stadium& stadium) {
    // Read before the purchase, because the engine only answers whether it succeeded, not what was
    // paid.
    const int price = Engine().GetShopExtraSpotPrice(stadium);
    if (!Engine().BuyExtraSpot(stadium)) return false;
    ReportSpending(price);
    Save();
    return true;
}

bool Extend(Stadium& stadium) {
    // Tested here so that the caller learns whether anything was built.
    if (!stadium.IsReadyForExtension()) return false;
    stadium.BuildExtension(Engine().StadiumData);
    Save();
    return true;
}

Outcome Rename(Stadium& stadium, std::string_view typedName) {
    // A barred sign is refused, as the message says, never dropped: the name is kept exactly as it was typed.
    if (typedName.find_first_of(CHARACTERS_BARRED_FROM_NAMES) != std::string_view::npos) return Outcome::InvalidName;
    std::string name(typedName);
    const int length = StringExtensions::Length(name);
    // Both limits are allowed: names of 2 and of 48 pass, those of 1 and of 49 do not.
    if (length < SHORTEST_NAME || length > LONGEST_NAME) return Outcome::InvalidName;

    // Typing the current name again counts as done, without a needless write.
    if (name != stadium.Name) {
        stadium.Name = std::move(name);
        Save();
    }
    return Outcome::Done;
}

int GetRank(const Stadium& stadium, StadiumRanking ranking) {
    const StadiumList ranked = Engine().Rank(ranking);
    // Found by team id and counted from 1, so the best stadium gets 1. Equal stadiums get
    // different ranks, by stored order. A team missing from a list of 30 would get 31.
    return static_cast<int>(std::ranges::find(ranked, stadium.TeamId, &Stadium::TeamId) - ranked.begin()) + 1;
}

}  // namespace torvek::StadiumOffice
