#pragma once

#include "ui/kit/Gate.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"
#include "ui/kit/widgets/BottomView.h"

namespace torvek {

struct SeasonReview;

// How the season ended for the coach, and the way into the next one.
class EndSeasonScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamHeaderLogo);
    VIEW(Label, TeamName);
    VIEW(Label, Outcome);
    VIEW(Label, RankingTitle);
    VIEW(Label, RankingOf);  // what the place is counted in: the playoffs, or the conference when they were missed
    VIEW(Label, RankingText);
    VIEW(Label, SeasonScore);
    VIEW(Picture, AwardImage);
    VIEW(Group, NoResultSeasonImage);
    VIEW(Group, StarsContainer);
    VIEW(Progress, StarsAnimator);
    VIEW(Group, GoodRankAnimator);

    VIEW(Group, RateGameButton);
    VIEW(Group, NextSeasonButton);
    VIEW(Group, MainMenuButton);
    VIEW(BottomView, BottomView);
    VIEW(Cover, LoadingScreen);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnStartNewSeasonClick();
    Q_INVOKABLE void OnRateGameClick();
    Q_INVOKABLE void OnMainMenuClick();

private:
    void FetchCareer() { AbstractPlayerScreen::OnNavigateTo({}, false); }
    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateAwardUi(const SeasonReview& review);

    Gate closing;
};

}  // namespace torvek
