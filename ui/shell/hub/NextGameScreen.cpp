/*
 * Runs the home hub and moves the career forward. OnNavigateTo, OnPlayClick and
 * StartSpringTraining all lead to MoveCareerOn, which finishes day after day through TorvekEngine
 * until the coach has a game, the season is complete or a day fails. Between days it may stop for
 * a random event. A gate keeps a second run out, and hasUnsavedDays records what still has to be
 * saved. The UpdateUi methods only draw, from the season, the team and the profile.
 */
#include "ui/shell/hub/NextGameScreen.h"

#include <utility>

#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/Offseason.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "engine/franchise/traits/WillEngine.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

// A short pause, after which the hub checks again that nothing has come over it.
constexpr Clock::Milliseconds DAILY_BONUS_DELAY{100};

}  // namespace

// Other code loads the hub by this name, as DevMenu::OnCloseClick does, so the two strings must
// agree.
REGISTER_SCREEN(NextGameScreen, "NextGameScreen");

std::string_view NextGameScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_NEXT_GAME;
}

// Both arriving and coming back move the career on, since the game just left may be over. The
// welcome, the challenges and the daily bonus belong to a fresh arrival only.
void NextGameScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        UniversityEngine::GetInstance().UpgradeUniversityDataIfNeeded();
        WelcomeNewPlayer();
    }
    Logger::Log("Welcome home " + coachTeam->teamCompleteName());

    // Awaited, so that the challenges and the bonus wait until the chain of days, with its events,
    // has ended.
    co_await MoveCareerOn();
    if (fromBack) co_return;
    RefreshChallenges();
    OfferDailyBonus();
}

// Greets a profile once. The popup needs both the first season and day 0, but the flags are
// written either way: a profile first opened on day 5 sees no popup and still counts as welcomed.
void NextGameScreen::WelcomeNewPlayer() {
    if (playerProfile->HasPassedWelcomeMessage) return;
    GameSettings settings = GetGameSettings();
    if (settings.IsItFirstSeason && season->currentDay == 0) NewPlayerPopup.Show();

    playerProfile->HasPassedWelcomeMessage = true;
    DataContainer::Instance().SavePlayer();
    settings.IsItFirstSeason = false;
    SaveGameSettings(settings);
}

// Only ever turns the chip on. It runs after MoveCareerOn, whose redraw sets the same chip from
// the waiting rewards and would otherwise overrule it.
void NextGameScreen::RefreshChallenges() {
    if (!ChallengesEngine::GetInstance().UpdateChallenges()) return;
    EventsUnreadChip.SetVisible(true);
    EventsUnreadChip.Play();
}

// Only over a hub that is in view and at rest; otherwise the bonus stays due.
void NextGameScreen::OfferDailyBonus() {
    if (!playerProfile->HasNewDailyBonus() || HasGameInProgress()) co_return;
    co_await Delay(DAILY_BONUS_DELAY);
    // During the pause the coach may have left the hub, or a popup may be open on it.
    if (Manager().CurrentScreen() != this || Overlay::TopOf(*this)) co_return;

    // Set before the view is shown, so that it is in place when the bonus is granted. Only the
    // training points and the unread chips are redrawn.
    DailyBonusView.onGranted = [this] { UpdateHeaderActionsUi(); };
    DailyBonusView.Show(season, coachTeam);
}

// The day's worker owns the career while it runs, so the cover stays up over a whole chain of days and the hub is
// redrawn only between them. The days of a chain are saved together, before anything shows them: an event, or the hub
// once the cover is off.
Task<> NextGameScreen::MoveCareerOn() {
    // The pass is held until this coroutine ends, even while an event waits for its answer. A
    // second call returns at once; without this, two loops could finish the same day.
    const auto pass = movingOn.TryEnter();
    if (!pass) co_return;

    UpdateUi();
    // Asked again after each day, because finishing one changes the season. After a game,
    // hasToFinishDay lets the first day through; days without a game follow; the next day with a
    // game ends the loop.
    while (IsDayToBeFinished()) {
        // Read before the day is finished, so the day on which the coach is knocked out may still
        // bring an event. The days after it run through without any.
        const bool isFastForward = IsEliminated();
        // Shown again on each round, because an event takes the cover down.
        LoadingScreen.Show();
        // Set before the day starts, since a day that fails halfway has already changed the
        // season.
        hasUnsavedDays = true;
        const bool hasSucceeded = co_await FinishCurrentGameDay();
        // Leaves the loop without trying again. The day stays to be finished, so the play button
        // offers it and OnPlayClick calls back in here.
        if (!hasSucceeded) break;
        if (!isFastForward) co_await GenerateEventIfNeeded();
    }
    SaveDaysPlayed();
    LoadingScreen.Hide();
    // The end screen takes the hub's place, so there is nothing left to redraw.
    if (!season->isOffseason && season->isSeasonComplete()) co_return LaunchEndSeasonScreen();
    UpdateUi();
}

// Turns an exception into false and a toast, so that MoveCareerOn still gets to save the days and
// lift the cover.
Task<bool> NextGameScreen::FinishCurrentGameDay() {
    try {
        // Gives the bare argument a name. The saving is left to SaveDaysPlayed, once for the whole
        // chain.
        constexpr bool SAVED_WITH_THE_CHAIN = false;
        auto day = TorvekEngine::FinishGameDay(season, std::make_shared<AnalyticsSender>(), SAVED_WITH_THE_CHAIN);
        co_await day;
        co_return true;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ToastWithTranslation("hub_day_failed");
        co_return false;
    }
}

// Also after a failed day, which keeps the games that were played.
void NextGameScreen::SaveDaysPlayed() {
    // Clears the flag as it reads it, so the days are saved once. If an event on the second day
    // has saved them, the call at the end of the chain does nothing unless a third day was played.
    if (!std::exchange(hasUnsavedDays, false)) return;
    try {
        TorvekEngine::SaveSeasonAndPlayer(*season, true);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ToastWithTranslation("hub_day_failed");
    }
}

// The next day waits until the coach has dealt with the event.
Task<> NextGameScreen::GenerateEventIfNeeded() {
    try {
        const auto event =
            RandomEventView.RandomEvents.GetRandomEvent(*playerProfile, *season, *coachTeam, WillEngine::GetInstance());
        if (!event) co_return;
        // The order counts: the days are saved before the answer can build on them, and the cover
        // is lifted and the hub redrawn before the popup opens over it.
        SaveDaysPlayed();
        LoadingScreen.Hide();
        UpdateUi();
        auto answering = RandomEventView.Show(coachTeam, *event);
        // Resumes when RandomEventView::Dismiss completes the task.
        co_await answering;
    } catch (const std::exception& error) {
        // An event that fails is dropped, and the career goes on with the next day.
        Logger::LogException(error);
    }
}

// True when the coach's game is over or he has none today. The first test is needed to end the
// loop: TodaysGame is null in the offseason, which would otherwise look like a day without a game
// for ever.
bool NextGameScreen::IsDayToBeFinished() const {
    if (season->isOffseason || season->isSeasonComplete()) return false;
    return season->hasToFinishDay || !TodaysGame();
}

// Once the finalists are known, they replace the full playoff list. With A, B, C and D in the
// playoffs, C counts as still in while the final's list is empty, and as out once it holds A and
// B. A team that missed the playoffs is out from their start.
bool NextGameScreen::IsEliminated() const {
    const auto& stillIn =
        season->listPlayoffsFinaleTeamIds.empty() ? season->listPlayoffsTeamIds : season->listPlayoffsFinaleTeamIds;
    return season->isInPlayoffs() && !ListExtensions::Contains(stillIn, coachTeam->id);
}

void NextGameScreen::LaunchEndSeasonScreen() {
    ReplaceWith("EndSeasonScreen");
}

// The offseason must be ended first, because MoveCareerOn finishes no day while it lasts.
void NextGameScreen::StartSpringTraining() {
    Offseason::End();
    MoveCareerOn();
}

// The tests follow the order of the play button's text in UpdateNextGameUi. Change both together,
// or the button will promise something else than it does. An open draft comes before the day's
// game.
void NextGameScreen::OnPlayClick() {
    if (IsDayToBeFinished()) {
        MoveCareerOn();  // an earlier try has failed
    } else if (season->isDraftOpen()) {
        LoadScreen("Clubhouse/DraftScreen");
    } else if (TodaysGame()) {
        LoadScreen("GameScreen");
    }
}

void NextGameScreen::SeeNextGameTeam(bool isHomeTeam) {
    if (const auto game = TodaysGame()) {
        LoadScreen("LineupScreen", LineupArgs{.TeamId = isHomeTeam ? game->homeTeamId : game->visitorTeamId});
    }
}

void NextGameScreen::OnNewPlayerPopupClosed() {
    NewPlayerPopup.Hide();
    IAnalyticsSender& analytics = DataContainer::Instance().GetAnalyticsSender();
    if (analytics.GetRemoteConfigBool(AnalyticsSender::CONFIG_REDIRECT_TO_CHALLENGES)) LoadScreen("Challenges");
}

// Null in the offseason and on a day without a game, so each caller has to test it.
std::shared_ptr<BasketballGameScore> NextGameScreen::TodaysGame() const {
    return season->isOffseason ? nullptr : season->GetTodayTeamGameScore(coachTeam->id);
}

void NextGameScreen::UpdateUi() {
    UpdateHeaderUi();
    UpdateHeaderActionsUi();

    const bool isOffseason = season->isOffseason;
    OffseasonCard.SetVisible(isOffseason);
    NextGameCard.SetVisible(!isOffseason);
    NextStepsCard.SetVisible(!isOffseason);
    PersonaView.SetVisible(!isOffseason);
    // The hidden cards are not filled, as they would have no game or milestone to show.
    if (isOffseason) return OffseasonCard.UpdateUi(*season);

    UpdateNextGameUi();
    NextStepsCard.UpdateUi(*season, *coachTeam);
    PersonaView.UpdateUi(*coachTeam);
}

void NextGameScreen::UpdateHeaderUi() {
    TeamName.SetText(coachTeam->teamCompleteName());
    SeasonLabel.SetText(GetString("hub_season_and_date", playerProfile->SeasonsCount, DescribeDate()));
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamHeaderLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));

    // Each redraw decides the chip anew from the rewards that wait to be collected.
    const bool hasRewards = ChallengesEngine::GetInstance().HasWaitingChallenges();
    EventsUnreadChip.SetVisible(hasRewards);
    if (hasRewards) EventsUnreadChip.Play();
}

// Kept apart from the rest of the header so that the daily bonus can refresh it alone. The flag
// picks the mailbox: false for the inbox, true for the news.
void NextGameScreen::UpdateHeaderActionsUi() {
    IPostmanEngine& postman = DataContainer::Instance().GetPostmanEngine();
    TrainingPointsLabel.SetText(StringExtensions::format("{0:N0}", coachTeam->TrainingPoints));
    InboxUnreadChip.SetVisible(postman.HasUnreadMessages(false));
    NewsUnreadChip.SetVisible(postman.HasUnreadMessages(true));
}

std::string NextGameScreen::DescribeDate() const {
    if (season->isOffseason) return GetString("offseason");
    if (season->isInPlayoffs()) return GetString("playoffs_title");
    // Days are counted from 0, so day 0 is shown as day 1.
    return GetString(season->isPreseason ? "hub_preseason_day" : "day_formatter", season->currentDay + 1);
}

void NextGameScreen::UpdateNextGameUi() {
    NextGameTitle.SetText(GetString(HasGameInProgress()   ? "game_in_progress"
                                    : season->isPreseason ? "preseason_title"
                                                          : "next_game"));
    // A game left half played is taken up again, and the button says so, as the card's title does.
    PlayButtonText.SetText(GetString(IsDayToBeFinished()     ? "hub_finish_day"
                                     : season->isDraftOpen() ? "draft_start_button"
                                     : HasGameInProgress()   ? "hub_resume_game"
                                                             : "play_the_game"));

    const auto game = TodaysGame();
    MatchUp.SetVisible(game != nullptr);
    // The stadium is offered only when the coach plays at home.
    StadiumButtonText.SetVisible(game && game->homeTeamId == coachTeam->id);
    if (!game) return;

    // Fills one side of the match-up, so that home and away are drawn by the same steps. A record
    // of 12 wins and 5 losses reads "12-5".
    const auto showSide = [this](const std::string& teamId, Label& name, Picture& logo, Label& record) {
        const BasketballTeam& team = Require(season->getTeamById(teamId), "a team of today's game");
        const SportsTeamStats& stats = Require(season->getTeamStatsById(teamId), "a team's record");
        name.SetText(team.teamCompleteName());
        logo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
        record.SetText(StringExtensions::format("{0}-{1}", stats.wins, stats.loses));
    };
    showSide(game->homeTeamId, HomeTeamLabel, HomeTeamLogo, HomeTeamRecordLabel);
    showSide(game->visitorTeamId, AwayTeamLabel, AwayTeamLogo, AwayTeamRecordLabel);

    if (StadiumButtonText.IsVisible()) {
        const auto stadium = StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(coachTeam->id);
        // Without a stadium the label is emptied, so that no earlier name remains.
        StadiumButtonText.SetText(stadium ? stadium->Name : "");
    }
}

}  // namespace torvek

#include "moc_NextGameScreen.cpp"
