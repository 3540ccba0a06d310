/*
 * Passes requests on to the services held by OsServices, whose pointers are dereferenced unchecked
 * and so must be set before these calls.
 */
#include "engine/core/services/OsHelpers.h"

#include "engine/core/services/TranslationService.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/os/OsServices.h"

namespace torvek {

void NotificationHelper::ScheduleDailyBonusNotification() {
    constexpr std::chrono::hours BONUS_PERIOD{24};
    const NotificationChannel channel{.id = "daily_bonus", .name = "Daily bonus", .description = "Daily bonus"};
    // Title and text are looked up now, so the reminder keeps these words even if the translations
    // are reloaded before it fires.
    const Notification reminder{.title = TranslationService::Instance().GetString("daily_bonus_notification_title"),
                                .text = TranslationService::Instance().GetString("daily_bonus_notification_message"),
                                .fireTime = Clock::Now() + BONUS_PERIOD};

    INotifications& notifications = *OsServices::Instance().notifications;
    // Android shows a notification only on a channel that exists, so the channel is registered
    // first.
    notifications.RegisterChannel(channel);
    notifications.Schedule(reminder, channel.id);
}

bool OsTaskHelper::OpenStorePage() {
    const std::string& packageId = AppSettings::Instance().packageId;
    // The id is tested before the prefix is added, because the joined link would never be empty
    // and would pass the test in OpenLink.
    return !packageId.empty() && OpenLink("market://details?id=" + packageId);
}

bool OsTaskHelper::OpenLink(std::string_view url) {
    return !url.empty() && OsServices::Instance().links->Open(url);
}

void OsTaskHelper::ShareText(std::string_view title, std::string_view text) {
    OsServices::Instance().share->ShareWithChooser(title, text);
}

void OsTaskHelper::CopyToClipboard(std::string_view text) {
    OsServices::Instance().clipboard->SetText(text);
}

void ShareHelper::ShareText(std::string_view text) {
    OsServices::Instance().share->Share(text);
}

void AdsHelper::Init() {
    constexpr bool IS_TEST_MODE = Logger::canLog;  // debug builds
    OsServices::Instance().ads->Initialize(AppSettings::Instance().adId, IS_TEST_MODE);
}

}  // namespace torvek
