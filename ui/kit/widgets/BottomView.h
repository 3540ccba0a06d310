#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// The tab bar of the four main screens; drawn by BottomBar.qml. A tab replaces whatever is on the stack.
class BottomView : public QuorvelComponent {
    Q_OBJECT

public:
    Q_INVOKABLE void OnNextGameClick() { SwitchTo("NextGameScreen"); }
    Q_INVOKABLE void OnSeasonClick() { SwitchTo("SeasonScreen"); }
    Q_INVOKABLE void OnClubhouseClick() { SwitchTo("ClubhouseScreen"); }
    Q_INVOKABLE void OnMoreClick() { SwitchTo("MoreScreen"); }

    // Opens on top of the tab instead.
    Q_INVOKABLE void OnMultiplayerClick();

private:
    void SwitchTo(std::string screenName);
};

}  // namespace torvek
