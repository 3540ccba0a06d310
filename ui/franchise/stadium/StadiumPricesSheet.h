#pragma once

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// One row of price levels; drawn by StadiumPriceRange.qml.
class StadiumPriceRangeCell : public QuorvelComponent {
    Q_OBJECT

public:
    static constexpr int USUAL_LEVEL = 1;

    VIEW(Dropdown, Selection);

    StadiumPriceRangeCell() { SetSelection(USUAL_LEVEL); }

    Q_INVOKABLE void SetSelection(int selection) { Selection.SetValue(selection); }
};

// The levels live in these rows alone, on purpose: they are not stored, and change neither crowds nor takings.
class StadiumPricesSheet : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(StadiumPriceRangeCell, TicketPriceCell);
    VIEW(StadiumPriceRangeCell, FoodPriceCell);
    VIEW(StadiumPriceRangeCell, ShoppingPriceCell);
    VIEW(StadiumPriceRangeCell, ParkingPriceCell);
};

}  // namespace torvek
