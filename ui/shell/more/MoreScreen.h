#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/widgets/BottomView.h"
#include "ui/shell/more/PromoCodesDialog.h"

namespace torvek {

// The last tab: settings, help, the makers' pages and the way back to the main menu.
class MoreScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(torvek::BottomView, BottomView);
    VIEW(PromoCodesDialog, PromoCodesSheet);
    VIEW(Picture, TeamBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, CoachName);

    // Each is shown only when it has an address.
    VIEW(Group, RateGameButton);
    VIEW(Group, SupportButton);
    VIEW(Group, DiscordButton);
    VIEW(Group, TwitterButton);
    VIEW(Group, RedditButton);
    VIEW(Group, MixerButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnHelpClick();
    Q_INVOKABLE void OnAboutClick() { LoadScreen("More/About"); }
    Q_INVOKABLE void OnNewsletterClick();
    Q_INVOKABLE void OnRateGameClick();
    Q_INVOKABLE void OnSupportClick();
    Q_INVOKABLE void OnDiscordClick();
    Q_INVOKABLE void OnTwitterClick();
    Q_INVOKABLE void OnRedditClick();
    Q_INVOKABLE void OnMixerClick();
    Q_INVOKABLE void OnMainMenuClick();
};

}  // namespace torvek
