/*
 * Keeps one stadium's money, shops, events and size, and works out the figures it is judged by.
 * The stadium stores only the ids of its shops, so whatever depends on a shop's type or level
 * takes the catalogue and goes through GetBuilt. Games and purchases change the state during the
 * season; OnSeasonEnded clears the season's lists. Purchases test the money first and return
 * without a change when it falls short.
 */
#include "engine/franchise/stadium/Stadium.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr double STARTING_MONEY = 7;
constexpr int TYPICAL_TICKET_HOLDERS = 1'000;
constexpr double FEWEST_HOLDERS_FACTOR = 0.9;
constexpr double MOST_HOLDERS_FACTOR = 1.1;

constexpr int BASE_SEATS = 20'000;
constexpr int SEATS_PER_SIZE = 10'000;
constexpr int BASE_SPOTS = 10;
constexpr int SPOTS_PER_SIZE = 10;
constexpr int FAMILY_VALUE_OF_DECORATION = 5;

// Indexed by the present size, so entry 0 pays for going from size 0 to 1. In thousands, like all
// the money here.
constexpr std::array<int, Stadium::MAX_SIZE> EXTENSION_PRICES = {700, 10'000, 300'000, 1'000'000};
constexpr int EXTENSION_PRICE_BEYOND = 3'000'000;

// Shops of another type add 0. Two shops of the type at levels 1 and 3 give 4.
int SumOfLevels(const StadiumShopList& shops, StadiumShop::ShopType type) {
    return ListExtensions::SumBy(shops,
                                 [type](const StadiumShop* shop) { return shop->Type == type ? shop->Level : 0; });
}

}  // namespace

const serial::RecordType Stadium::RECORD_TYPE =
    serial::RecordType::Of<Stadium>("TorvekEngine20.Models.Stadium.Stadium");

Stadium::Stadium(std::string teamId, std::string teamName)
    : TeamId(std::move(teamId)),
      Name(std::move(teamName)),
      Money(STARTING_MONEY),
      SeasonTicketHolders(
          ToInt(TYPICAL_TICKET_HOLDERS * RandomExtension::NextDouble(FEWEST_HOLDERS_FACTOR, MOST_HOLDERS_FACTOR))) {
    // The strategy is drawn in the body; the ticket holders above start between about 900 and
    // 1100.
    InitStrategies();
}

void Stadium::InitStrategies() {
    // The value of the last strategy serves as the bound, so adding or reordering strategies
    // changes what can be drawn.
    Strategy = static_cast<StadiumStrategy>(RandomExtension::NextInt(static_cast<int>(StadiumStrategy::BUILD_BIGGER)));
}

// The balance stops at 0, but a game's result is listed in full: with 5 in hand, a game that
// brings -8 leaves 0 and lists -8.
void Stadium::AddMoney(double bonus, bool isGameEarning) {
    Money = std::max(0.0, Money + bonus);
    if (isGameEarning) ListSeasonEarnings.push_back(bonus);
}

void Stadium::addGamePlayed(const std::string& gameDayId, const std::string& gamescoreId) {
    LastGameGameDayId = gameDayId;
    LastGameGamescoreId = gamescoreId;
    IsBuilding = false;
}

void Stadium::onEventEnded() {
    // Moves the event over and leaves none upcoming. When none was upcoming, LastEvent becomes
    // null too.
    LastEvent = std::exchange(UpcomingEvent, nullptr);
}

// An upcoming event, the awards and the ticket holders carry over into the next season.
void Stadium::OnSeasonEnded() {
    IsBuilding = false;
    LastEvent = nullptr;
    ListSeasonEarnings.clear();
    ListSeasonAttendances.clear();
}

void Stadium::buildShop(const StadiumShop& shop, double price) {
    // A price equal to the money is accepted and leaves 0. The price comes from the caller, and
    // money is the only condition tested here.
    if (price > Money) return;
    ListShops.push_back(shop.Id);
    IsBuilding = true;
    Money -= price;
}

void Stadium::OrganizeEvent(StadiumEvent stadiumEvent) {
    if (stadiumEvent.Price > Money) return;
    // Pay before the move below, which hands the event's contents over. An event already planned
    // is replaced.
    Money -= stadiumEvent.Price;
    UpcomingEvent = std::make_shared<StadiumEvent>(std::move(stadiumEvent));
}

void Stadium::BuildExtension(const StadiumData& data) {
    // Read before Size grows, since the price depends on it.
    const int price = GetExtensionPrice();
    // Stricter than for shops, and in step with IsReadyForExtension: at size 0, exactly 700 is not
    // enough.
    if (Money <= price) return;

    // The loop runs over a separate list of pointers into the catalogue, so erasing ids from
    // ListShops does not disturb it.
    for (const StadiumShop* shop : GetBuilt(data)) {
        if (!shop->IsDecoration()) std::erase(ListShops, shop->Id);
    }
    // Extra spots belong to the old size, so they must be unlocked anew.
    UnlockedShopsSpots = 0;
    Money -= price;
    ++Size;
    IsBuilding = false;
}

int Stadium::GetExtensionPrice() const {
    return Size >= 0 && Size < MAX_SIZE ? EXTENSION_PRICES.at(Size) : EXTENSION_PRICE_BEYOND;
}

int Stadium::GetMaxShopsCount() const {
    // Size 2 with 3 spots unlocked allows 10 + 20 + 3 = 33.
    return BASE_SPOTS + SPOTS_PER_SIZE * Size + UnlockedShopsSpots;
}

bool Stadium::HasBuilt(const StadiumShop& shop) const {
    return ListExtensions::Contains(ListShops, shop.Id);
}

// Walks the catalogue, not the ids, so an id listed twice appears once and an unknown id drops
// out. The pointers lead into data and are valid only while its shop list lives unchanged.
StadiumShopList Stadium::GetBuilt(const StadiumData& data) const {
    StadiumShopList built;
    built.reserve(ListShops.size());
    for (const StadiumShop& shop : data.ListShops) {
        if (HasBuilt(shop)) built.push_back(&shop);
    }
    return built;
}

int Stadium::GetAverageAttendance() const {
    // The 0.0 makes the sum a double; a plain 0 would add up in int.
    const double total = std::accumulate(ListSeasonAttendances.begin(), ListSeasonAttendances.end(), 0.0);
    return ToInt(Ratio(total, static_cast<double>(ListSeasonAttendances.size())));
}

int Stadium::GetMaxAttendance() const {
    // From 20000 at size 0 to 60000 at size 4; a larger size counts as 4.
    return BASE_SEATS + SEATS_PER_SIZE * std::min(Size, MAX_SIZE);
}

int Stadium::GetFoodRating(const StadiumData& data) const {
    return SumOfLevels(GetBuilt(data), StadiumShop::ShopType::TYPE_FOOD);
}

int Stadium::GetShoppingRating(const StadiumData& data) const {
    return SumOfLevels(GetBuilt(data), StadiumShop::ShopType::TYPE_MEMORABILIA);
}

// A decoration counts 5 whatever its level. One decoration with shops of levels 3 and 2 gives 10.
double Stadium::GetFamilyValue(const StadiumData& data) const {
    return ListExtensions::SumBy(GetBuilt(data), [](const StadiumShop* shop) {
        return shop->IsDecoration() ? FAMILY_VALUE_OF_DECORATION : shop->Level;
    });
}

void Stadium::Fields(serial::Visitor& field) {
    field("TeamId", TeamId);
    field("Name", Name);
    field("Size", Size);
    field("Money", Money);
    field("DirectorName", DirectorName);
    field("SeasonTicketHolders", SeasonTicketHolders);
    field("SkarvellingPoints", SkarvellingPoints);
    field("UnlockedShopsSpots", UnlockedShopsSpots);
    field("IsBuilding", IsBuilding);
    field("Strategy", Strategy);
    field("LastGameGameDayId", LastGameGameDayId);
    field("LastGameGamescoreId", LastGameGamescoreId);
    field("ListShops", ListShops);
    field("ListSeasonAttendances", ListSeasonAttendances);
    field("ListSeasonEarnings", ListSeasonEarnings);
    field("ListAwards", ListAwards);
    field("UpcomingEvent", UpcomingEvent);
    field("LastEvent", LastEvent);
}

}  // namespace torvek
