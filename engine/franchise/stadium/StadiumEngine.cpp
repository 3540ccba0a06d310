/*
 * Works out prices, revenue and crowd bonuses from how many shops of each level a stadium has, and
 * on top of these does the building for computer teams. The counts come from the catalogue entries
 * that the stadium has built, so InitStadiumData has to run before a price is asked for. Methods
 * that build change the stadium passed in and leave the saving to their caller, while generating
 * or importing a league saves at once.
 */
#include "engine/franchise/stadium/StadiumEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/stadium/StadiumContainer.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

using ListExtensions::Sample;
using ListExtensions::SumBy;
using ListExtensions::Where;
using Strategy = Stadium::StadiumStrategy;

constexpr int SPECTATORS_PER_SHOP_POINT = 100;
constexpr double SPOT_SHARE_OF_SHOP_PRICE = 0.5;

// A computer team's chances after a home game, against a d100.
constexpr int SHOP_CHANCE = 75;
constexpr int FAVOURED_SHOP_CHANCE = 90;
constexpr int DECORATION_CHANCE = 10;
constexpr int FAVOURED_DECORATION_CHANCE = 30;

// IsDecoration gives a bool, which SumBy adds up as 0 or 1.
int CountDecorations(const StadiumShopList& listShops) {
    return SumBy(listShops, &StadiumShop::IsDecoration);
}

// Decorations are left out by type, because they are of level 0 too and would otherwise make the
// level 0 shops dearer.
int CountShopsOfLevel(const StadiumShopList& listShops, int level) {
    return SumBy(listShops, [level](const StadiumShop* shop) { return !shop->IsDecoration() && shop->Level == level; });
}

}  // namespace

StadiumEngine& StadiumEngine::GetInstance() {
    return ProcessWide<StadiumEngine>();
}

StadiumEngine::StadiumEngine() : StadiumContainer(std::make_unique<torvek::StadiumContainer>()) {}

// Replaces the whole catalogue, so pointers to its shops taken before this call must not be used
// after it.
void StadiumEngine::InitStadiumData(torvek::StadiumData data) {
    StadiumData = std::move(data);
}

void StadiumEngine::RestartGame() {
    StadiumContainer->RestartGame();
    // Otherwise a new game that reaches a day with the same id would find it booked already.
    lastBookedDayId.clear();
}

Task<> StadiumEngine::ImportGameSave(StadiumList listStadiums) {
    return StadiumContainer->SaveListStadiumsAsync(std::move(listStadiums));
}

StadiumList StadiumEngine::GenerateStadiumsForTeams(const RefList<SportsTeam>& listTeams,
                                                    const std::vector<std::string>& listNames,
                                                    const std::vector<std::string>& stadiumNameFormatters) {
    StadiumList stadiums;
    for (const SportsTeam* team : listTeams) {
        const std::string name = StringExtensions::format(Sample(stadiumNameFormatters), team->name);
        const auto stadium = std::make_shared<Stadium>(team->id, name);
        stadium->DirectorName = Sample(listNames);
        stadiums.push_back(stadium);
    }
    // The container and the caller end up sharing the same stadium objects, so later changes by
    // either are seen by both.
    StadiumContainer->SaveListStadiums(stadiums);
    return stadiums;
}

void StadiumEngine::OnSeasonEnded(const StadiumList& listStadiums, const std::string& playerTeamId) {
    for (const auto& stadium : listStadiums) {
        if (stadium->TeamId != playerTeamId) {
            // A computer team's stadium that drew less than half of its seats sets up its
            // strategies again, and a fuller one may grow. With 40,000 seats, an average of 19,999
            // is too low and 20,000 is enough. The coach's own stadium skips this choice but still
            // gets its OnSeasonEnded.
            const bool wasHalfEmpty = stadium->GetAverageAttendance() < stadium->GetMaxAttendance() / 2;
            wasHalfEmpty ? stadium->InitStrategies() : ExtendIfReady(*stadium);
        }
        stadium->OnSeasonEnded();
    }
}

int StadiumEngine::CountShops(const Stadium& stadium) const {
    return SumBy(GetListStadiumShops(stadium), [](const StadiumShop* shop) { return !shop->IsDecoration(); });
}

int StadiumEngine::GetShopsAttendanceBonus(const StadiumShopList& listShops) {
    // A shop is worth 1 point at level 0, 3 at level 1 and 5 at level 2. One shop of level 0 and
    // one of level 2 make 6 points, which draw 600 spectators.
    return SPECTATORS_PER_SHOP_POINT *
           SumBy(listShops, [](const StadiumShop* shop) { return shop->IsDecoration() ? 0 : 2 * shop->Level + 1; });
}

double StadiumEngine::GetMoneyMadeForShopsOfLevel(const StadiumShopList& listShops, int level) const {
    // at() throws for a level without a curve, so every shop level in the catalogue needs its own
    // entry in ListGenerators.
    return IdleGenerator::GetRevenuePerClick(StadiumData.ListGenerators.at(level), CountShopsOfLevel(listShops, level));
}

double StadiumEngine::GetMoneyMadeForGame(const StadiumShopList& listShops) const {
    double money = 0;
    // Goes through the curves and not the shops, so each level is counted once; the decorations
    // share a single curve, added at the end.
    for (int level = 0; level < std::ssize(StadiumData.ListGenerators); ++level) {
        money += GetMoneyMadeForShopsOfLevel(listShops, level);
    }
    return money + IdleGenerator::GetRevenuePerClick(StadiumData.MonumentGenerator, CountDecorations(listShops));
}

double StadiumEngine::GetLevelPrice(const StadiumShopList& listShops, int level) const {
    return IdleGenerator::GetNextLevelPrice(StadiumData.ListGenerators.at(level), CountShopsOfLevel(listShops, level));
}

// This is the price of the next shop of that level, so two shops of one level cost the same
// whatever their catalogue Price says.
double StadiumEngine::GetShopPrice(const Stadium& stadium, const StadiumShop& shop) const {
    return GetLevelPrice(GetListStadiumShops(stadium), shop.Level);
}

double StadiumEngine::GetMonumentPrice(const Stadium& stadium) const {
    return IdleGenerator::GetNextLevelPrice(StadiumData.MonumentGenerator,
                                            CountDecorations(GetListStadiumShops(stadium)));
}

int StadiumEngine::GetShopExtraSpotPrice(const Stadium& stadium) const {
    int highestLevel = 0;
    for (const StadiumShop& shop : StadiumData.ListShops) highestLevel = std::max(highestLevel, shop.Level);
    // A stadium can be larger than the highest shop level, for which there may be no curve. With
    // levels up to 3, a stadium of size 5 pays by level 3: if the next such shop costs 1,000, the
    // spot costs 500.
    const int level = std::min(stadium.Size, highestLevel);
    return ToInt(SPOT_SHARE_OF_SHOP_PRICE * GetLevelPrice(GetListStadiumShops(stadium), level));
}

StadiumShopList StadiumEngine::GetBuildable(const Stadium& stadium, bool isDecoration) const {
    StadiumShopList buildable;
    // The loop must go by reference, as the addresses of the entries themselves are handed out. A
    // SizeRequired of -1, the default, fits a stadium of size 0 and up.
    for (const StadiumShop& shop : StadiumData.ListShops) {
        const bool fits = shop.IsDecoration() == isDecoration && shop.SizeRequired <= stadium.Size;
        if (fits && !stadium.HasBuilt(shop)) buildable.push_back(&shop);
    }
    return buildable;
}

bool StadiumEngine::BuyExtraSpot(Stadium& stadium) const {
    const int price = GetShopExtraSpotPrice(stadium);
    // Something must be left over: at a price of 500, a stadium with 500 is refused and one with
    // 501 may buy.
    if (stadium.Money <= price || !stadium.HasSpotsToUnlock()) return false;
    stadium.UnlockExtraSpot();
    stadium.AddMoney(-price, false);
    return true;
}

// The rolls are independent, so one game can bring a shop, a decoration and an extension together,
// or nothing at all. The strategy only raises one of the two chances.
void StadiumEngine::BuildSomethingIfNeeded(Stadium& stadium) const {
    const int shopChance = stadium.Strategy == Strategy::BUILD_SHOPS ? FAVOURED_SHOP_CHANCE : SHOP_CHANCE;
    if (RandomExtension::RollD100() < shopChance) AddNewShop(stadium, stadium.Money);

    const int decorationChance =
        stadium.Strategy == Strategy::BUILD_DECORATIONS ? FAVOURED_DECORATION_CHANCE : DECORATION_CHANCE;
    // The money is read again here, so that what the step before has spent is no longer in the
    // budget.
    if (RandomExtension::RollD100() < decorationChance) AddNewDecoration(stadium, stadium.Money);

    ExtendIfReady(stadium);
}

void StadiumEngine::AddNewShop(Stadium& stadium, double budget) const {
    const StadiumShopList built = GetListStadiumShops(stadium);
    const auto isAffordable = [&](const StadiumShop* shop) { return GetLevelPrice(built, shop->Level) <= budget; };
    // A shop is picked even when no spot is free, so a stadium that can afford none of them
    // neither buys a spot nor extends from here.
    const StadiumShop* pick = Sample(Where(GetBuildable(stadium, false), isAffordable));
    if (!pick) return;

    // With room for 4 shops, a stadium with 3 builds the pick. With 4 it buys a spot if one can be
    // unlocked, or else tries to extend, and in both cases the pick is dropped and a new one is
    // drawn another day.
    if (CountShops(stadium) < stadium.GetMaxShopsCount()) {
        stadium.buildShop(*pick, GetLevelPrice(built, pick->Level));
    } else if (stadium.HasSpotsToUnlock()) {
        BuyExtraSpot(stadium);
    } else {
        ExtendIfReady(stadium);
    }
}

void StadiumEngine::AddNewDecoration(Stadium& stadium, double budget) const {
    // All decorations cost the same at a given moment, so the budget can be checked before one is
    // drawn.
    const double price = GetMonumentPrice(stadium);
    if (budget < price) return;
    if (const StadiumShop* pick = Sample(GetBuildable(stadium, true))) stadium.buildShop(*pick, price);
}

void StadiumEngine::AddNewEvent(Stadium& stadium, double budget) const {
    // An event that would take the whole budget is passed over, and if none is cheaper nothing is
    // booked.
    const auto events = Where(StadiumData.ListEvents, [=](const StadiumEvent& event) { return event.Price < budget; });
    if (!events.empty()) stadium.OrganizeEvent(Sample(events));
}

void StadiumEngine::ExtendIfReady(Stadium& stadium) const {
    if (stadium.IsReadyForExtension()) stadium.BuildExtension(StadiumData);
}

}  // namespace torvek
