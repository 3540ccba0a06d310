#pragma once

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// The end of a series on a saga map: won or lost, the stars of the margin, the tokens and an item that dropped.
class SagaResultPanel : public GamePopup {
    Q_OBJECT

public:
    VIEW(Picture, MapLogo);
    VIEW(Label, Title);
    VIEW(Label, Text);
    VIEW(Group, MoneyLayout);
    VIEW(Label, RewardText);
    VIEW(Group, VictoryParticles);
    VIEW(Progress, Stars);  // a third a star
    VIEW(Group, ItemLayout);
    VIEW(Picture, ItemIcon);
    VIEW(Label, ItemName);

    Q_INVOKABLE void OnCloseClick();

    std::function<void()> onClose;
};

}  // namespace torvek
