/*
 * Shows the version line and opens the privacy, terms and news addresses held by AppSettings
 * through the operating system.
 */
#include "ui/shell/about/AboutScreen.h"

#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "platform/AppSettings.h"
#include "ui/kit/AppVersion.h"

namespace torvek {
namespace {

constexpr int META_NUMBER = 3;
constexpr char META_NAME[] = "Corvane";

}  // namespace

REGISTER_SCREEN(AboutScreen, "More/AboutScreen");

std::string_view AboutScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_ABOUT;
}

void AboutScreen::OnNavigateTo(INavigationArgs, bool) {
    // For an app version of 1.2 the label reads "Version 1.2 - Meta 3(Corvane)".
    VersionLabel.SetText(StringExtensions::format("Version {0} - Meta {1}({2})", AppVersion(), META_NUMBER, META_NAME));
    LegalLinks.SetVisible(!AppSettings::Instance().TermsAddress().empty());
    // An address can be empty, and then the button is hidden, so that no click leads to an empty
    // link. The addresses are read again at each click and not kept here.
    WhatsNewButton.SetVisible(!AppSettings::Instance().aboutAddress.empty());
}

void AboutScreen::OnPrivacyPolicyClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().PrivacyAddress());
}

void AboutScreen::OnTermsClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().TermsAddress());
}

void AboutScreen::OnWhatsNewClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().aboutAddress);
}

}  // namespace torvek

#include "moc_AboutScreen.cpp"
