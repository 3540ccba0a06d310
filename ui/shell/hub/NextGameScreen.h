/*
 * Declares the hub with its header, its cards, the popups that open over it and the cover used
 * while days are being played. Cards and the developer menu reach it through Of, whose reference
 * cast throws std::bad_cast when their host is some other screen. They use its public views and
 * UpdateUi, while the steps that move the career on stay private and run from MoveCareerOn.
 */
#pragma once

#include "ui/franchise/daily_bonus/DailyBonusView.h"
#include "ui/kit/Gate.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"
#include "ui/kit/widgets/BottomView.h"
#include "ui/shell/hub/HubCards.h"
#include "ui/shell/hub/RandomEventView.h"

namespace torvek {

// Named here only inside a shared_ptr, for which a declaration is enough.
class BasketballGameScore;

// The home hub. It shows the next game, and it is where the career moves on: whenever the coach's game is over, or he
// has none, the hub finishes days until he has one again.
class NextGameScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamHeaderLogo);
    VIEW(Label, TeamName);
    VIEW(Label, SeasonLabel);
    VIEW(Label, TrainingPointsLabel);
    VIEW(Group, InboxUnreadChip);
    VIEW(Group, NewsUnreadChip);
    VIEW(Group, EventsUnreadChip);

    VIEW(Group, NextGameCard);
    VIEW(Group, MatchUp);
    VIEW(Label, NextGameTitle);
    VIEW(Label, HomeTeamLabel);
    VIEW(Picture, HomeTeamLogo);
    VIEW(Label, HomeTeamRecordLabel);
    VIEW(Label, AwayTeamLabel);
    VIEW(Picture, AwayTeamLogo);
    VIEW(Label, AwayTeamRecordLabel);
    VIEW(Label, PlayButtonText);
    VIEW(Label, StadiumButtonText);

    VIEW(NextStepsCard, NextStepsCard);
    VIEW(OffseasonCard, OffseasonCard);
    VIEW(PersonaView, PersonaView);
    VIEW(BottomView, BottomView);

    VIEW(GamePopup, NewPlayerPopup);
    VIEW(DailyBonusView, DailyBonusView);
    VIEW(RandomEventView, RandomEventView);
    // Covers the hub while days are finished. The developer menu raises it too, for its own run of
    // days.
    VIEW(Cover, LoadingScreen);

    // The hub that holds that card.
    static NextGameScreen& Of(QuorvelComponent& card) { return dynamic_cast<NextGameScreen&>(card.HostScreen()); }

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
    void Finish(bool) override {}  // only a tab switch or the season's end takes the hub away

    // Redraws everything from the current season and team. OffseasonCard calls it after advancing
    // a week.
    void UpdateUi();
    // Ends the offseason and starts finishing days again.
    void StartSpringTraining();

    Q_INVOKABLE ACTS void OnPlayClick();
    Q_INVOKABLE void SeeNextGameTeam(bool isHomeTeam);
    Q_INVOKABLE void OnLineupClick() { LoadScreen("LineupScreen"); }
    Q_INVOKABLE void OnInboxClick() { LoadScreen("InboxScreen"); }
    Q_INVOKABLE void OnNewsClick() { LoadScreen("InboxNewsScreen"); }
    Q_INVOKABLE void OnSeasonClick() { LoadScreen("SeasonScreen"); }
    Q_INVOKABLE void OnTrainingClick() { LoadScreen("Clubhouse/TrainingScreen"); }
    Q_INVOKABLE void OnStadiumClick() { LoadScreen("Stadium/StadiumMainScreen"); }
    Q_INVOKABLE void OnNewPlayerPopupClosed();

private:
    void WelcomeNewPlayer();
    void RefreshChallenges();
    void OfferDailyBonus();

    // The way into the chain of days; call this rather than the steps below, which rely on its
    // gate and its order.
    Task<> MoveCareerOn();
    // False when the day failed, which has then been logged and shown to the coach.
    Task<bool> FinishCurrentGameDay();
    // Does nothing when no day has been played since the last call.
    void SaveDaysPlayed();
    Task<> GenerateEventIfNeeded();
    bool IsDayToBeFinished() const;
    bool IsEliminated() const;
    void LaunchEndSeasonScreen();

    void UpdateHeaderUi();
    void UpdateHeaderActionsUi();
    void UpdateNextGameUi();
    std::string DescribeDate() const;
    std::shared_ptr<BasketballGameScore> TodaysGame() const;

    // Held for the whole of MoveCareerOn, its waits included.
    Gate movingOn;
    // Set before each day is finished and cleared by SaveDaysPlayed.
    bool hasUnsavedDays = false;
};

}  // namespace torvek
