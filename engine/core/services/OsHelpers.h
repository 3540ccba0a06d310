#pragma once

#include <string_view>

// What the screens ask of the device, by way of OsServices. Main thread only.
namespace torvek {

namespace NotificationHelper {

// Reminds the user in 24 hours. Earlier reminders stay.
void ScheduleDailyBonusNotification();

}  // namespace NotificationHelper

namespace OsTaskHelper {

// Both are false when nothing was opened, as when AppSettings has no such address, so that a screen can say so.
bool OpenStorePage();
bool OpenLink(std::string_view url);

void ShareText(std::string_view title, std::string_view text);
void CopyToClipboard(std::string_view text);

}  // namespace OsTaskHelper

namespace ShareHelper {

void ShareText(std::string_view text);

}  // namespace ShareHelper

namespace AdsHelper {

void Init();

}  // namespace AdsHelper
}  // namespace torvek
