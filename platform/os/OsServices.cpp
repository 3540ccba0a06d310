/*
 * Gives every service a version that works without a device. Calls that want no result are written
 * to the log through Note, and those that do want one get an answer that lets the caller go on. A
 * link reports that nothing opened it, an ad finishes as Failed, a remote setting comes back as
 * the caller's default and a request fails with HttpError. The classes are private to this source,
 * so other code meets them only through the interfaces that the OsServices constructor fills.
 */
#include "platform/os/OsServices.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "platform/os/HttpClient.h"

namespace torvek {
namespace {

// The format string is checked against the argument types at compile time, so a wrong placeholder
// breaks the build and not the logging call.
template <class... Arguments>
void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Logger::Log(fmt::format(format, std::forward<Arguments>(arguments)...));
}

class LocalNotifications final : public INotifications {
    void RegisterChannel(const NotificationChannel& channel) override { Note("Notification channel: {}", channel.id); }

    void Schedule(const Notification& notification, std::string_view channelId) override {
        // The fire time appears as a bare count of milliseconds on the scale of Clock::Now, not as
        // a delay.
        Note("Notification on {} at {}: {}", channelId, notification.fireTime.count(), notification.title);
    }
};

class LocalShare final : public IShare {
    void ShareWithChooser(std::string_view title, std::string_view text) override {
        Note("Share \"{}\": {}", title, text);
    }

    void Share(std::string_view text) override { Note("Share: {}", text); }
};

class LocalLinks final : public ILinks {
    bool Open(std::string_view url) override {
        Note("Link: {}", url);
        return false;
    }
};

class LocalClipboard final : public IClipboard {
    void SetText(std::string_view text) override { Note("Clipboard: {}", text); }
};

// Has no videos, so every ad fails and nothing is granted.
class LocalAds final : public RewardedAds, public std::enable_shared_from_this<LocalAds> {
    void Initialize(std::string_view, bool isTestMode) override { Note("Ads started, test mode {}", isTestMode); }

    void Show(std::string_view placementId) override {
        // Goes through the main loop because listeners are to be told on the main thread. The task
        // holds a shared pointer, so this object lives until it has run even if OsServices::ads is
        // replaced meanwhile, and its own string, since the caller's view may be gone by then.
        // Listeners get OnAdFinished without an OnAdStarted before it.
        MainLoop::Post([self = shared_from_this(), placement = std::string(placementId)] {
            self->NotifyFinished(placement, AdResult::Failed);
        });
    }
};

// Has no remote configuration, so every switch keeps its default.
class LocalAnalytics final : public IAnalyticsService {
    void Start() override { Note("Analytics started"); }
    void EnableErrorReporting() override { Note("Analytics reports errors"); }

    void SendDesignEvent(std::string_view name) override { Note("Design event: {}", name); }

    void SendProgressionEvent(ProgressionStatus status, std::string_view progression) override {
        // Indexed by the value of ProgressionStatus, so the names must keep the enum's order:
        // Complete is 1 and gives "complete". A status added without a name makes at() throw
        // std::out_of_range.
        constexpr std::array STATUS_NAMES{"start", "complete", "fail"};
        Note("Progression event: {} {}", STATUS_NAMES.at(static_cast<std::size_t>(status)), progression);
    }

    void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId) override {
        Note("Resource event: {} {} {} {}/{}", flow == ResourceFlow::Source ? "source" : "sink", amount, currency,
             itemType, itemId);
    }

    void SendErrorEvent(ErrorSeverity severity, std::string_view message) override {
        Note("Error event: {} {}", severity == ErrorSeverity::Warning ? "warning" : "error", message);
    }

    // Ready from the first call, so code that waits for the configuration goes on at once and
    // reads its own defaults.
    bool IsRemoteConfigsReady() override { return true; }

    std::string GetRemoteConfigValue(std::string_view, std::string_view defaultValue) override {
        return std::string(defaultValue);
    }
};

class LocalStandardEvents final : public IStandardEvents {
    void LevelStart(int levelIndex) override { Note("Standard event: level start {}", levelIndex); }
    void RewardedAdStart() override { Note("Standard event: ad start"); }
    void RewardedAdSkip() override { Note("Standard event: ad skip"); }
    void RewardedAdComplete() override { Note("Standard event: ad complete"); }
};

class NoNetwork final : public IHttpClient {
    Task<HttpResponse> Send(HttpRequest) override {
        const TaskSource<HttpResponse> source;
        Task<HttpResponse> reply = source.GetTask();
        // The failure travels in the task, not as an exception out of Send, so callers meet it
        // where they handle a lost connection.
        source.Fail(std::make_exception_ptr(HttpError("There is no network")));
        return reply;
    }
};

}  // namespace

OsServices& OsServices::Instance() {
    return ProcessWide<OsServices>();
}

// LocalAds must be owned by a shared_ptr, because its Show calls shared_from_this, which throws
// std::bad_weak_ptr otherwise. A service added to OsServices needs an entry here, or it starts out
// null.
OsServices::OsServices()
    : notifications(std::make_shared<LocalNotifications>()),
      share(std::make_shared<LocalShare>()),
      links(std::make_shared<LocalLinks>()),
      clipboard(std::make_shared<LocalClipboard>()),
      ads(std::make_shared<LocalAds>()),
      analytics(std::make_shared<LocalAnalytics>()),
      standardEvents(std::make_shared<LocalStandardEvents>()),
      http(std::make_shared<NoNetwork>()) {}

}  // namespace torvek
