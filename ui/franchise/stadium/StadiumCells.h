/*
 * Gives shops and events the same look in a list, with picture, texts, price and level stars, and
 * a mark for whether the money is enough. The screens fill a cell through its setter and then call
 * SetAffordable themselves.
 */
#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class StadiumEvent;
struct StadiumShop;

// Something that the stadium's money can buy; drawn by StadiumOfferList.qml.
class StadiumOfferCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, Image);
    VIEW(Label, Name);
    VIEW(Label, Description);
    VIEW(Label, Price);
    VIEW(Progress, LevelStars);

    void SetAffordable(bool isAffordable);
};

class StadiumShopCell : public StadiumOfferCell {
public:
    // Static, so the main screen can draw a shop's picture without building a cell.
    static std::string_view ImageOf(const StadiumShop& shop);

    void SetShop(const StadiumShop& shop, double price);
};

class StadiumEventCell : public StadiumOfferCell {
public:
    static std::string_view ImageOf(const StadiumEvent& event);

    void SetEvent(const StadiumEvent& event);
};

}  // namespace torvek
