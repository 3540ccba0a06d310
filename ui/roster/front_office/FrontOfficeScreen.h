/*
 * Declares the club page and the fans card that it embeds. The page passes its team to
 * FansCard::Show at each redraw, and the card keeps no team of its own. The sheets are members, so
 * the callbacks that they hold into the page live no longer than the page's own views.
 */
#pragma once

#include "ui/franchise/team_identity/EditCoachesSheet.h"
#include "ui/franchise/team_identity/EditTeamSheet.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/GenericStringPickerPopup.h"
#include "ui/roster/strategies/CoachingRotationsSheet.h"
#include "ui/roster/strategies/CoachingStyleSheet.h"

namespace torvek {

// The club's popularity, on a scale of four levels.
class FansCard : public QuorvelComponent {
    Q_OBJECT

public:
    // Full value of the progress bar. The levels themselves are spaced by FANS_PER_LEVEL in the
    // source file: the fourth label lights up at 3 * 66 = 198 fans, just before the bar is full.
    static constexpr int PLATINIUM_LEVEL_FANS = 200;

    VIEW(Label, FansLabel);
    VIEW(Label, CurrentBonusLabel);
    VIEW(Progress, PopularityProgressBar);
    VIEW(Picture, FansTeamIcon);
    VIEW(Rows, PopularityLevelLabels);

    void Show(const SportsTeam& team);
};

// The club's budget, fans and coaching, and the ways to change its identity.
class FrontOfficeScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, CoachName);
    VIEW(Label, TotalMoney);
    VIEW(Label, UsedMoney);
    VIEW(Progress, UsedShare);
    VIEW(Label, ExtensionsMoney);
    VIEW(Label, FreeAgentsMoney);
    VIEW(FansCard, FansCard);
    VIEW(Label, NextDraftPick);
    VIEW(Label, OffenseStrategy);
    VIEW(Label, DefenseStrategy);

    VIEW(EditTeamSheet, EditTeamSheet);
    VIEW(EditCoachesSheet, EditCoachesSheet);
    VIEW(CoachingStyleSheet, CoachingStyleSheet);
    VIEW(CoachingRotationsSheet, CoachingRotationsSheet);
    VIEW(GenericStringPickerPopup, WatchListPopup);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnEditCoachingStyleClick();
    Q_INVOKABLE void OnEditRotationsClick();
    Q_INVOKABLE void OnDisplayWatchListClick();

private:
    void UpdateUi();
    // Also runs on its own, as the slot for the coaching sheet's isShownChanged signal.
    void UpdateCoachingStrategyUi();
};

}  // namespace torvek
