/*
 * Shows the current live event and plays its games against the opponent that the server returns. A
 * visit starts from the event as it can be read at once, then Refresh starts loading the event
 * texts, the ranking and the energy, and each load writes its labels when it ends. They share
 * liveEvent, which may be empty, so code that reads it checks first. A game runs from
 * OnPlayGameClick into DisplayMpResultAfterTravel, which plays the match, reports the score and
 * fills the result layout behind the score screen.
 */
#include "ui/online/live_event/MpLiveEventScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/util/Strings.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/models/DovrinUser.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/online/base/MpArgs.h"
#include "ui/online/base/MpMatch.h"

namespace torvek {

REGISTER_SCREEN(MpLiveEventScreen, "MP/MpLiveEventScreen");

namespace {

constexpr int CLOSE_DELAY_MS = 32;
constexpr char NO_RANK[] = "–";  // until the leaderboard has the user with a point or more, or fewer
constexpr std::int64_t MS_PER_SECOND = 1000;

// The operators' text; a damaged one counts as no event.
std::optional<LiveEvent> CurrentLiveEvent() {
    try {
        return DovrinService::GetCurrentLiveEvent();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        return std::nullopt;
    }
}

int LiveEventEnergy() {
    return BackendService::Instance().GetCurrency(BackendService::CURRENCY_LIVE_EVENT);
}

}  // namespace

std::string_view MpLiveEventScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_LIVE_EVENT";
}

// Only a fresh visit reads the event and resets the result, rank and points. On the way back from
// the score screen the result layout has to stay as DisplayResultLayout left it.
void MpLiveEventScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        liveEvent = CurrentLiveEvent();
        ResultLayout.SetVisible(false);
        RankLabel.SetText(NO_RANK);
        EventPoints.SetText(0);
    }
    // Closing is delayed and does not return here, so Refresh still fills the labels of a screen
    // that is about to go.
    if (!liveEvent || liveEvent->IsFinished()) FinishSoon(CLOSE_DELAY_MS);
    Refresh();
}

// The first UpdateUi paints what is already known without waiting for the network. The second one
// follows LoadUserInfo, and its failure is caught in between so that the repaint happens either
// way.
void MpLiveEventScreen::Refresh() {
    auto titleData = LoadEventInfo();
    LoadTournamentRanking();
    LoadEnergy();
    UpdateUi();
    CountDown();
    try {
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    UpdateUi();
}

// Refresh calls this on every navigation, back included. The gate lets one loop in, and a later
// call gets no pass and ends at once, so the label is not rewritten by several timers.
void MpLiveEventScreen::CountDown() {
    const auto pass = countingDown.TryEnter();
    while (pass) {
        co_await Delay(std::chrono::seconds(1));
        if (liveEvent) UpdateContestEndLabel();
    }
}

// Reads liveEvent unchecked, so callers test it first. The end is held in seconds and the clock
// counts milliseconds: an end of 1000 at a clock of 940000 leaves 60000, one minute.
void MpLiveEventScreen::UpdateContestEndLabel() {
    const std::int64_t left = liveEvent->endDateTs * MS_PER_SECOND - Clock::Now().count();
    EndLabel.SetText(GetString("mp_live_end_formatter", FormatRemaining(left)));
}

Task<> MpLiveEventScreen::LoadEventInfo() {
    try {
        auto loading = BackendService::Instance().LoadTitleData();
        const bool isLoaded = co_await loading;
        // A load that reports false keeps the event and texts already shown and says nothing; an
        // exception also tells the user.
        if (!isLoaded) co_return;
        // Read again because the title data that has just arrived may hold a different event from
        // the one the visit began with, or none.
        liveEvent = CurrentLiveEvent();
        UpdateUi();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ToastWithTranslation("tournament_load_error");
    }
}

// Finds the user by gamer tag in the whole leaderboard. A user who is not listed, or a failed
// request, leaves the rank and points labels as they are.
void MpLiveEventScreen::LoadTournamentRanking() {
    try {
        auto request = DovrinApi::GetLeaderboardData(GetSessionId(), TOURNAMENT_LEADERBOARD_ID);
        const auto users = co_await request;
        if (!users || !currentMpProfile) co_return;
        for (const DovrinUser& user : *users) {
            if (user.gamerTag != currentMpProfile->gamerTag) continue;
            // Those level at no points are not first together.
            RankLabel.SetText(user.Score != 0 ? Strings::getOrdinalFor(user.Rank) : NO_RANK);
            EventPoints.SetText(user.Score);
            co_return;
        }
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
}

void MpLiveEventScreen::LoadEnergy() {
    try {
        auto loading = BackendService::Instance().LoadPlayerItems();
        co_await loading;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    // Outside the try, so the energy label is also repainted, from the last known amount, when the
    // load fails.
    UpdateUi();
}

// Can be called at any moment of loading. Without an event it clears only the end and special mode
// labels and measures energy against DEFAULT_MAX_ENERGY, so 3 held is shown with a maximum of 5.
void MpLiveEventScreen::UpdateUi() {
    if (liveEvent) {
        EventTitle.SetText(liveEvent->Name);
        EventDescription.SetText(liveEvent->Description);
        EventPointsLabel.SetText(liveEvent->PointsLabel);
        RewardLabel.SetText(liveEvent->RewardLabel);
        const QColor color = ColorUtils::ParseColor(liveEvent->Color);
        for (Group* tinted : std::initializer_list<Group*>{&EventTitle, &Header, &EventPoints, &EventPointsLabel}) {
            tinted->SetColor(color);
        }
        UpdateContestEndLabel();
    } else {
        EndLabel.SetText("");
        SpecialModeLabel.SetText("");
    }
    // An event that names no maximum shows what is held, not a share of nothing.
    const int maxEnergy = liveEvent ? liveEvent->MaxEnergy : DEFAULT_MAX_ENERGY;
    if (maxEnergy > 0) {
        EnergyLabel.SetText(GetString("tournament_rank_formatter", LiveEventEnergy(), maxEnergy));
    } else {
        EnergyLabel.SetText(LiveEventEnergy());
    }
}

void MpLiveEventScreen::OnLeaderboardClick() {
    LoadScreen("MP/MpBackendLeaderboard", MpLeaderboardArgs{TOURNAMENT_LEADERBOARD_ID});
}

void MpLiveEventScreen::OnPlayGameClick() {
    if (LiveEventEnergy() <= 0) co_return ToastWithTranslation("mp_energy_error");
    // The pass lives in this coroutine until it ends, through the request, the match and the
    // report, so a second tap meanwhile starts no second game.
    const auto pass = busy.TryEnter();
    if (!pass) co_return;
    LoadingLayout.ShowWith(GetString("mp_play_loading", coachTeam->name));
    try {
        auto request = DovrinApi::PlayLiveEventGame(GetSessionId());
        const auto opponent = co_await request;
        // Thrown so that a missing opponent takes the same path as a failed request: the cover is
        // hidden and the error shown. Exceptions from the awaited DisplayMpResultAfterTravel land
        // there too.
        if (!opponent) throw std::runtime_error("Null result");
        auto playing = DisplayMpResultAfterTravel(opponent);
        co_await playing;
        SendAnalyticsEvent("EVENT_LIVE_EVENT_PLAY");
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        ToastWithTranslation("mp_play_game_error");
    }
}

Task<> MpLiveEventScreen::DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent) {
    // The event's games are told whose team is the coach's, and keep no statistics either: they play on copies.
    auto playing = MpMatch::PlayAgainst(coachTeam, opponent->TeamAsJson, false);
    const auto played = co_await playing;
    // No result means there is no score to report, so only the cover is taken away.
    if (!played) {
        HideLoading();
        co_return;
    }
    const MpMatch::Result& result = *played;
    if (result.HasHomeTeamWon()) SendAnalyticsEvent("EVENT_LIVE_EVENT_PLAY_WIN");

    auto report = DovrinApi::OnLiveEventGameEnded(GetSessionId(), result.homeScore, result.visitorScore);
    const auto reply = co_await report;
    if (reply && reply->success) {
        // The score screen opens first and the result layout is filled behind it, to be found on
        // the way back. Points come from the server's reply, not from the local score.
        LoadScreen("GameScore", result.ToGameScoreArgs());
        HideLoading();
        DisplayResultLayout(reply->Points);
    } else {
        ToastWithTranslation("mp_energy_error");
        HideLoading();
    }
}

void MpLiveEventScreen::DisplayResultLayout(int pointsEarned) {
    ResultLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    ResultPoints.SetText(pointsEarned);
    ResultLayout.SetOpacity(1);
    ResultLayout.SetVisible(true);
}

}  // namespace torvek

#include "moc_MpLiveEventScreen.cpp"
