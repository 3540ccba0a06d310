/*
 * Tests small application services: toasts, the memory of recent exceptions, the daily reminder,
 * links and the check of e-mail addresses. Toasts, the exception handler and the operating
 * system's services are shared instances, so the tests plug their own recording views and services
 * into them and read back what arrived.
 */
#include <gmock/gmock.h>

#include "engine/core/services/ExceptionHandler.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/core/services/RegexUtilities.h"
#include "engine/core/services/ToastService.h"
#include "platform/AppSettings.h"
#include "platform/os/OsServices.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct ToastView : IToastView {
    void SetText(const std::string& text) override { shown.push_back(text); }
    // Hide names no toast, so the last text shown is the one recorded.
    void Hide() override { hidden.push_back(shown.back()); }
    std::vector<std::string> shown;
    std::vector<std::string> hidden;  // before their time
};

TEST(ToastService, ShowsOneAtATimeInOrderAndSurvivesAChangeOfView) {
    ToastService& toasts = ToastService::Instance();
    ToastView first, second;
    // Waits, as there is no view yet, and shows as soon as one is set.
    toasts.Toast("a");
    toasts.SetView(&first);
    toasts.Toast("b");
    toasts.Toast("c");
    EXPECT_THAT(first.shown, ElementsAre("a"));

    toasts.OnToastHidden();
    ToastService::Toaster("d", false);
    // The toast that was showing goes with its view: the new view starts with "c", not with "b"
    // again.
    toasts.SetView(nullptr);
    toasts.SetView(&second);
    toasts.OnToastHidden();
    toasts.OnToastHidden();
    // Both waiting toasts are over by now, so this one shows at once.
    toasts.Toast("e");
    EXPECT_THAT(first.shown, ElementsAre("a", "b"));
    EXPECT_THAT(second.shown, ElementsAre("c", "d", "e"));
}

// Ten taps that each say the same are said once while it shows; a refusal goes with its cause.
TEST(ToastService, SaysNothingTwiceAndDropsWhatNoLongerHolds) {
    ToastService& toasts = ToastService::Instance();
    ToastView view;
    toasts.SetView(&view);
    // Only the addresses matter; they tell the two causes apart.
    const int menu = 0, wizard = 0;
    for (int tap = 0; tap < 10; ++tap) toasts.Toast("A week has gone by.");
    toasts.Toast("Accept the terms.", &menu);
    // The text waits once but now has two causes, and it stays until both are withdrawn.
    toasts.Toast("Accept the terms.", &wizard);
    toasts.Toast("Name your team.", &wizard);
    toasts.Toast("Saved.");
    EXPECT_THAT(toasts.Waiting(), ElementsAre("Accept the terms.", "Name your team.", "Saved."));

    // "Name your team." had no other cause and goes; the menu still holds the terms.
    toasts.Withdraw(&wizard);
    EXPECT_THAT(toasts.Waiting(), ElementsAre("Accept the terms.", "Saved."));
    toasts.OnToastHidden();
    toasts.Toast("Accept the terms.", &menu);
    toasts.Withdraw(&wizard);
    EXPECT_THAT(view.hidden, ElementsAre());
    // The last cause is gone while the toast shows, so the view is told to hide it. The next one
    // still waits for OnToastHidden.
    toasts.Withdraw(&menu);
    EXPECT_THAT(view.hidden, ElementsAre("Accept the terms."));
    EXPECT_THAT(toasts.Waiting(), ElementsAre("Saved."));

    toasts.Toast("Accept the terms.", &menu);  // while the withdrawn one fades, asked anew
    toasts.OnToastHidden();
    toasts.OnToastHidden();
    EXPECT_THAT(view.shown, ElementsAre("A week has gone by.", "Accept the terms.", "Saved.", "Accept the terms."));
    // The view is about to go out of scope while the service lives on, so it must be detached.
    toasts.SetView(nullptr);
}

TEST(ExceptionHandler, RemembersTheLastTenWarningsAndExceptions) {
    // Fetched before anything is written, as the handler can't remember what was logged before it
    // existed.
    const ExceptionHandler& handler = ExceptionHandler::Instance();
    for (int i = 1; i <= 11; ++i) Log::Write(Log::Kind::Warning, std::to_string(i));
    Log::Write(Log::Kind::Exception, "12");
    Log::Write(Log::Kind::Error, "error");
    Log::Write(Log::Kind::Message, "message");
    Logger::LogException(std::runtime_error("for developers"));
    test::TakeLoggedErrors();

    const auto lines = handler.ListLastExceptions();
    // Stops the test on a wrong count, since front() and back() need an element. Twelve entries of
    // the kinds kept leave numbers 3 to 12; the error, the message and the exception for
    // developers take no place.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_THAT(lines.front(), StartsWith("3 - "));
    EXPECT_THAT(lines.back(), AllOf(StartsWith("12 - "), HasSubstr("test-core+0x")));  // a sanitizer's frame may lead
}

TEST(NotificationHelper, RemindsOfTheDailyBonusADayLater) {
    struct Notifications : INotifications {
        void RegisterChannel(const NotificationChannel& channel) override { channelId = channel.id; }
        void Schedule(const Notification& notification, std::string_view channel) override {
            // Keeps just what arrives on the channel registered before, so a reminder scheduled
            // without its channel would be missing below.
            if (channel == channelId) scheduled.push_back(notification);
        }
        std::string channelId;
        std::vector<Notification> scheduled;
    };
    const auto notifications = std::make_shared<Notifications>();
    OsServices::Instance().notifications = notifications;

    NotificationHelper::ScheduleDailyBonusNotification();

    const Notification& reminder = notifications->scheduled.at(0);
    // Exact equality needs the clock to give the same time here as when the reminder was
    // scheduled.
    EXPECT_EQ(reminder.fireTime - Clock::Now(), std::chrono::days(1));
    EXPECT_NE(reminder.title, "");
    EXPECT_NE(reminder.text, "");
}

TEST(OsTaskHelper, OpensOnlyAddressesThatAreSet) {
    struct Links : ILinks {
        bool Open(std::string_view url) override {
            opened.emplace_back(url);
            return true;
        }
        std::vector<std::string> opened;
    };
    const auto links = std::make_shared<Links>();
    OsServices::Instance().links = links;

    // Neither the terms nor the store page has an address yet, so nothing reaches the links;
    // setting the package id is enough for the store page.
    EXPECT_FALSE(OsTaskHelper::OpenLink(AppSettings::Instance().TermsAddress()));
    EXPECT_FALSE(OsTaskHelper::OpenStorePage());
    AppSettings::Instance().packageId = "test.torvek";
    EXPECT_TRUE(OsTaskHelper::OpenStorePage());
    EXPECT_THAT(links->opened, ElementsAre("market://details?id=test.torvek"));
}

TEST(RegexUtilities, TellsValidAddresses) {
    // Letters beyond ASCII are fine, an ideographic full stop separates domain labels too, and a
    // domain may end in one dot.
    for (const char* email :
         {"a@b.c", "First.Last+tag@Mail.EXAMPLE.org", "zoë@bücher.example", "a@例え。test", "a@b.c."}) {
        EXPECT_TRUE(RegexUtilities::IsValidEmail(email)) << email;
    }
    // Among the less visible faults are a trailing line break, a no-break space, a full-width at
    // sign in the domain and a byte that is not valid UTF-8.
    for (const char* email : {"", " ", "a", "a.b@c", "@b.c", "a@", "a@b.", "a@.c", "a@b..c", "a@b@c.d", "a b@c.d",
                              "a@b.c\n", "a\u00a0b@c.d", "a@b\uff20c.d", "a@\xff.c"}) {
        EXPECT_FALSE(RegexUtilities::IsValidEmail(email)) << email;
    }
    // A domain label may have at most 63 characters.
    EXPECT_FALSE(RegexUtilities::IsValidEmail("a@" + std::string(64, 'b') + ".c"));
}

}  // namespace
}  // namespace torvek
