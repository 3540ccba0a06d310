/*
 * Holds what the multiplayer screens share: the user's profile and franchise, session requests,
 * countdown texts, league colours and the loading cover. OnNavigateTo takes the profile from
 * DovrinService on a fresh entry, and LoadUserInfo replaces it with the answer to a request.
 * Whatever sets currentMpProfile must then call RefreshFranchise, since the franchise is looked up
 * by the profile's id.
 */
#include "ui/online/base/AbstractMpScreen.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/DataContainer.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpFranchises.h"
#include "online/models/MpTournament.h"
#include "platform/Log.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {

namespace {

constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t SECONDS_PER_DAY = 86'400;

std::string ClockText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::int64_t WholeSeconds(std::int64_t milliseconds) {
    // A moment that has passed counts as 0, and fractions are dropped: 1999 gives 1.
    return std::max<std::int64_t>(milliseconds, 0) / MS_PER_SECOND;
}

}  // namespace

void MpLoadingCover::ShowWith(std::string_view text) {
    Text.SetText(text);
    Show();
}

AbstractMpScreen::AbstractMpScreen() : mpFranchises(MpFranchises::Instance()) {}

void AbstractMpScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On the way back the screen keeps the profile and franchise it already holds.
    if (fromBack) return;
    globalPlayerProfile = DataContainer::Instance().GetGlobalPlayerProfile();
    currentMpProfile = DovrinService::GetUserAccount();
    RefreshFranchise();
}

void AbstractMpScreen::RefreshFranchise() {
    currentMpFranchise = currentMpProfile ? mpFranchises.GetFranchiseById(currentMpProfile->FranchiseId) : nullptr;
}

std::string AbstractMpScreen::DAY_FORMATTER(std::int64_t milliseconds) {
    // The remainder drops whole days, so 25 hours reads "01:00:00".
    return ClockText(WholeSeconds(milliseconds) % SECONDS_PER_DAY);
}

std::string AbstractMpScreen::WEEK_FORMATTER(std::int64_t milliseconds) {
    // 90,061,000 ms is 90,061 s: one day and 3,661 s, so "1d 01:01:01".
    return fmt::format("{}d {}", WholeSeconds(milliseconds) / SECONDS_PER_DAY, DAY_FORMATTER(milliseconds));
}

std::string AbstractMpScreen::FormatRemaining(std::int64_t milliseconds) {
    // 86,399,999 ms still reads "23:59:59"; one more gives "1d 00:00:00".
    const bool hasADayOrMore = WholeSeconds(milliseconds) >= SECONDS_PER_DAY;
    return hasADayOrMore ? WEEK_FORMATTER(milliseconds) : DAY_FORMATTER(milliseconds);
}

std::string AbstractMpScreen::GetSessionId() {
    return BackendService::Instance().GetSessionId();
}

void AbstractMpScreen::SendAnalyticsEvent(std::string_view eventName) {
    SendEvent(eventName);
    BackendService::Instance().SendEvent(eventName);
}

QColor AbstractMpScreen::GetLeagueColor(int level) {
    switch (level) {
        case 1: return ColorUtils::LeagueMediumColor;
        case 2: return ColorUtils::LeagueEliteColor;
        case 3: return ColorUtils::LeagueGoldColor;
        case 4: return ColorUtils::LeaguePlatiniumColor;
        // Any level outside 1 to 4 lands here, 0 included.
        default: return ColorUtils::LeagueRookieColor;
    }
}

Task<> AbstractMpScreen::LoadUserInfo() {
    auto request = DovrinApi::GetUserAccount(GetSessionId());
    const auto user = co_await request;
    // Without a user the old profile stays, and nothing is saved.
    if (!user) co_return;
    DovrinService::SaveUserAccount(*user);
    currentMpProfile = user;
    RefreshFranchise();
}

Task<std::shared_ptr<MpTournament>> AbstractMpScreen::ReadTournament() {
    std::shared_ptr<MpTournament> tournament;
    try {
        auto request = DovrinApi::GetTournamentInfo(GetSessionId());
        tournament = co_await request;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    // An exception and an empty answer both leave the pointer null, so both show the toast and the
    // caller receives null.
    if (tournament) {
        DovrinService::SaveTournamentInfo(*tournament);
    } else {
        ToastWithTranslation("tournament_load_error");
    }
    co_return tournament;
}

void AbstractMpScreen::StartLoading(const std::string& message) {
    LoadingLayout.ShowWith(message);
}

void AbstractMpScreen::HideLoading() {
    // HideLoading returns to its caller at this wait, with the cover still up.
    co_await Delay(std::chrono::milliseconds(LOADING_HIDE_DELAY_MS));
    LoadingLayout.Hide();
}

int AbstractMpScreen::GetSagaEnergy() const {
    return currentMpProfile ? currentMpProfile->SagaEnergy : 0;
}

}  // namespace torvek

#include "moc_AbstractMpScreen.cpp"
