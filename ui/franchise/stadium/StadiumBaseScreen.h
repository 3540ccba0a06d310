#pragma once

#include "engine/franchise/stadium/StadiumOffice.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// Base of the four stadium screens. They only ask and tell: StadiumOffice decides, and saves.
class StadiumBaseScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamHeaderLogo);
    VIEW(Label, MoneyCellLabel);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;

    // For an amount in thousands.
    static std::string PriceText(double price);
    static std::string ArenaImage(int size);

    std::shared_ptr<Stadium> stadium;

protected:
    // True for Done. Anything else is a refusal, of which the coach is told.
    bool IsAccepted(StadiumOffice::Outcome outcome);  // else refuses, for as long as the cause holds
};

}  // namespace torvek
