#pragma once

#include <string>
#include <vector>

#include "engine/core/model/IdleGenerator.h"
#include "engine/franchise/stadium/StadiumEvent.h"

namespace torvek {

// A shop or a decoration of the catalogue. A stadium keeps only the ids of those that it has built.
struct StadiumShop {
    enum class ShopType { TYPE_FOOD, TYPE_MEMORABILIA, TYPE_DECORATIONS };
    enum class ShopBonusType { BONUS_TYPE_MONEY, BONUS_TYPE_SEASON_TICKET };

    bool IsDecoration() const { return Type == ShopType::TYPE_DECORATIONS; }
    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Name;
    std::string Description;
    std::string PersonaText;  // a fan's post about its opening
    int Price = 0;            // only sorts the build list: what is paid comes from the curves
    ShopType Type = ShopType::TYPE_FOOD;
    int Level = 0;
    int SizeRequired = -1;
    int Bonus = 0;
    ShopBonusType BonusType = ShopBonusType::BONUS_TYPE_MONEY;
    std::string ImageUrl;
};

SERIAL_ENUM(StadiumShop::ShopType, "TorvekEngine20.Models.StadiumShop+ShopType");
SERIAL_ENUM(StadiumShop::ShopBonusType, "TorvekEngine20.Models.StadiumShop+ShopBonusType");

// Entries of the catalogue, valid for as long as it is.
using StadiumShopList = std::vector<const StadiumShop*>;

// The data asset of the stadium business: what can be built and booked, and the curves of price and revenue.
struct StadiumData {
    static constexpr char RESOURCE[] = "Data/stadium";

    void Fields(serial::Visitor& field);

    std::vector<IdleGenerator> ListGenerators;  // by shop level
    IdleGenerator MonumentGenerator;            // for decorations, which are all of level 0
    std::vector<StadiumShop> ListShops;
    std::vector<StadiumEvent> ListEvents;
};

}  // namespace torvek
