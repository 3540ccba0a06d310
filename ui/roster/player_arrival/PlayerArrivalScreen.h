#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/roster/player_details/PlayerCard.h"

namespace torvek {

// Celebrates a legend who has just joined the coach's team, and closes by itself.
class PlayerArrivalScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(PlayerCard, Card);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnAnimationFinished();
};

}  // namespace torvek
