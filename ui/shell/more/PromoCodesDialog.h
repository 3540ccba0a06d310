#pragma once

#include "ui/kit/Gate.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Where a promo code is typed in.
class PromoCodesDialog : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Input, PromoCodeField);

    Q_INVOKABLE ACTS void OnValidateClick();

private:
    Gate redeeming;
};

}  // namespace torvek
