/*
 * Turns a watched ad into energy paid by the server. A derived screen calls ListenToAds, and from
 * then on the ad service reports here. A finished ad leads to GrantAdReward, which books the
 * purchase, reads the account again and only then calls the derived screen's OnAdEnergyGranted.
 */
#include "ui/online/base/MpEnergyAdScreen.h"

#include <stdexcept>

#include "engine/core/services/AnalyticsConstants.h"
#include "online/DovrinApi.h"
#include "platform/Log.h"
#include "platform/os/OsServices.h"

namespace torvek {

void MpEnergyAdScreen::ListenToAds() {
    // The flag pairs one AddListener with one RemoveListener, so a screen that never listened has
    // nothing to take back in OnRemoved.
    if (!isListeningToAds) OsServices::Instance().ads->AddListener(*this);
    isListeningToAds = true;
}

void MpEnergyAdScreen::OnRemoved() {
    if (isListeningToAds) OsServices::Instance().ads->RemoveListener(*this);
    isListeningToAds = false;
}

void MpEnergyAdScreen::OnAdWatchClick() {
    SendEvent(AnalyticsConstants::EVENT_AD_WATCH);
    OsServices::Instance().ads->Show(RewardedAds::REWARDED_VIDEO);
}

void MpEnergyAdScreen::OnAdError(std::string_view) {
    ToastWithTranslation("daily_bonus_ad_error");
}

void MpEnergyAdScreen::OnAdStarted(std::string_view) {
    OsServices::Instance().standardEvents->RewardedAdStart();
}

void MpEnergyAdScreen::OnAdFinished(std::string_view, AdResult result) {
    // Stands before the switch, so a screen that does not hear the ad shows no failure toast and
    // reports no skip either.
    if (!HearsFinishedAds()) return;
    switch (result) {
        case AdResult::Failed: return ToastWithTranslation("daily_bonus_ad_error");
        case AdResult::Skipped: return OsServices::Instance().standardEvents->RewardedAdSkip();
        case AdResult::Finished: return GrantAdReward();
    }
}

void MpEnergyAdScreen::GrantAdReward() {
    StartLoading({});
    try {
        auto buying = DovrinApi::OnEnergyItemBought(GetSessionId(), std::string(AdProduct()));
        const auto reply = co_await buying;
        // A refusal pays nothing, and is said so instead of a thank-you.
        if (!reply || reply->IsRefusal()) throw std::runtime_error("The ad's energy was refused");
        // The reload comes before OnAdEnergyGranted, so that the hook works on the account as the
        // server holds it after paying.
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        co_return ToastWithTranslation("daily_bonus_ad_error");
    }
    OnAdEnergyGranted();
    HideLoading();
    OsServices::Instance().standardEvents->RewardedAdComplete();
    SendEvent(AnalyticsConstants::EVENT_AD_WATCHED);
}

}  // namespace torvek

#include "moc_MpEnergyAdScreen.cpp"
