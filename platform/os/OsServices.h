#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/os/Analytics.h"
#include "platform/os/RewardedAds.h"

namespace torvek {

class IHttpClient;

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    Clock::Milliseconds fireTime{};  // as Clock::Now counts
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
};

class IShare {
public:
    virtual ~IShare() = default;

    // Lets the user choose where the plain text goes; `title` heads the chooser and is the message's subject.
    virtual void ShareWithChooser(std::string_view title, std::string_view text) = 0;
    virtual void Share(std::string_view text) = 0;
};

class ILinks {
public:
    virtual ~ILinks() = default;

    // False when the system has nothing that opens it.
    virtual bool Open(std::string_view url) = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
};

// What the device does for the game. Each starts as a local stand-in that sends nothing off the machine and writes what
// it was asked to the developers' log. The window and tests replace some at start-up; none is ever null.
struct OsServices {
    static OsServices& Instance();

    OsServices();

    std::shared_ptr<INotifications> notifications;
    std::shared_ptr<IShare> share;
    std::shared_ptr<ILinks> links;
    std::shared_ptr<IClipboard> clipboard;
    std::shared_ptr<RewardedAds> ads;
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IStandardEvents> standardEvents;
    std::shared_ptr<IHttpClient> http;
};

}  // namespace torvek
