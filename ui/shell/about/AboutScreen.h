#pragma once

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// The game's version, and those of the makers' legal pages that have an address.
class AboutScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, VersionLabel);
    VIEW(Group, LegalLinks);
    VIEW(Group, WhatsNewButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnPrivacyPolicyClick();
    Q_INVOKABLE void OnTermsClick();
    Q_INVOKABLE void OnWhatsNewClick();
};

}  // namespace torvek
