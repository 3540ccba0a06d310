/*
 * Fills the cells that present a shop or an event: picture, name, description, price and, for
 * shops that are not decorations, level stars. The picture follows from the kind of shop or event,
 * and affordability is set by a separate call.
 */
#include "ui/franchise/stadium/StadiumCells.h"

#include "engine/core/util/Strings.h"
#include "ui/franchise/stadium/StadiumBaseScreen.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

constexpr int SHOP_LEVELS = 5;
constexpr double DOLLARS_PER_UNIT = 1'000;

constexpr char RestaurantImage[] = "gfx/stadium/shop_food";
constexpr char MemorabiliaImage[] = "gfx/stadium/shop_memorabilia";
constexpr char MonumentImage[] = "gfx/stadium/shop_monument";
constexpr char ConcertImage[] = "gfx/stadium/event_concert";
constexpr char MovieImage[] = "gfx/stadium/event_movie";
constexpr char RetroImage[] = "gfx/stadium/event_retro";
constexpr char PromoImage[] = "gfx/stadium/event_promo";

}  // namespace

void StadiumOfferCell::SetAffordable(bool isAffordable) {
    Price.SetColor(isAffordable ? ColorUtils::GreenChipColor : ColorUtils::TextColor);
    // An offer out of reach is dimmed to half opacity but stays visible.
    Image.SetOpacity(isAffordable ? 1 : 0.5);
}

std::string_view StadiumShopCell::ImageOf(const StadiumShop& shop) {
    // Decorations are sorted out first, so their Type plays no part in the picture.
    if (shop.IsDecoration()) return MonumentImage;
    return shop.Type == StadiumShop::ShopType::TYPE_FOOD ? RestaurantImage : MemorabiliaImage;
}

void StadiumShopCell::SetShop(const StadiumShop& shop, double price) {
    Image.SetSprite(ImageOf(shop));
    Name.SetText(shop.Name);
    Description.SetText(shop.Description);
    Price.SetText(StadiumBaseScreen::PriceText(price));
    LevelStars.SetVisible(!shop.IsDecoration());
    // Levels count from 0 and stars from 1: level 0 shows one star of five, level 4 all five.
    LevelStars.SetValue(shop.Level + 1, SHOP_LEVELS);
}

std::string_view StadiumEventCell::ImageOf(const StadiumEvent& event) {
    switch (event.type) {
        case StadiumEvent::EventType::TYPE_CONCERT: return ConcertImage;
        case StadiumEvent::EventType::TYPE_MOVIE: return MovieImage;
        case StadiumEvent::EventType::TYPE_RETRO: return RetroImage;
        // Any event type not named above shares the promo picture.
        default: return PromoImage;
    }
}

void StadiumEventCell::SetEvent(const StadiumEvent& event) {
    Image.SetSprite(ImageOf(event));
    Name.SetText(event.Name);
    Description.SetText(event.Description);
    // The price is held in thousands and written out in full here, so 25 is formatted as 25000,
    // whereas shops pass their price to PriceText unscaled.
    Price.SetText(GetString("stadium_price_formatter", Strings::formatLargeNumber(event.Price * DOLLARS_PER_UNIT)));
    // Events have no level to show, so the stars are hidden.
    LevelStars.SetVisible(false);
}

}  // namespace torvek

#include "moc_StadiumCells.cpp"
