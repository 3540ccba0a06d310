#pragma once

#include "ui/kit/Gate.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Continue, start or load a career. The first new career on a device asks for consent to the terms.
class MainMenuScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Group, ContinueButton);
    VIEW(GamePopup, PrivacyPopup);
    VIEW(Toggle, PrivacyToggle);
    VIEW(Group, PageLinks);
    VIEW(Group, UnwritableNotice);
    VIEW(Label, GoneNotice);
    VIEW(Group, NewGameButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }

    Q_INVOKABLE ACTS void OnContinueClick();
    Q_INVOKABLE void OnNewGameClick();
    Q_INVOKABLE void OnLoadGameClick();
    Q_INVOKABLE void OnTermsClick();
    Q_INVOKABLE void OnPrivacyPolicyClick();
    Q_INVOKABLE void OnTermsSwitched();
    Q_INVOKABLE ACTS void OnValidateTermsClick();

private:
    Gate consent;
};

}  // namespace torvek
