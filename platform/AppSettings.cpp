/*
 * Loads the deployment's settings on first use and derives the legal pages' addresses from them.
 * LoadedSettings applies the shipped file and then the one in the data folder to the same object,
 * each through ApplyFile, which reads JSON by the names listed in Fields. Callers of Instance
 * share the result, so a change made through it is seen by later ones.
 */
#include "platform/AppSettings.h"

#include <utility>

#include <fmt/core.h>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "platform/Resources.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

constexpr std::string_view FILE_NAME = "settings.json";

// A damaged file is ignored as a whole: a slip in editing it must not keep the game from starting.
void ApplyFile(const Files::Path& file, AppSettings& settings) {
    try {
        const auto text = Files::ReadIfPresent(file);
        if (!text) return;
        // Reads into a copy, so an error halfway through leaves `settings` untouched. The copy
        // starts from the current values, which lets a file name just the entries it changes.
        AppSettings changed = settings;
        serial::ReadJson(*text, serial::Value::Of(changed));
        settings = std::move(changed);
    } catch (const std::exception& error) {
        Log::Write(Log::Kind::Error, fmt::format("Ignoring {}: {}", file.native(), error.what()));
    }
}

struct LoadedSettings : AppSettings {
    LoadedSettings() {
        // The order decides who wins: the data folder's file comes second and overrides the
        // shipped one.
        ApplyFile(Resources::Root() / FILE_NAME, *this);
        ApplyFile(DataFolder::Get() / FILE_NAME, *this);
    }
};

// The paths passed in begin with a slash, so one at the end of the site is dropped to avoid a
// double. No site means no page, hence an empty result instead of a bare path.
std::string PageOf(std::string_view site, std::string_view path) {
    if (site.empty()) return {};
    if (site.ends_with('/')) site.remove_suffix(1);
    return fmt::format("{}{}", site, path);
}

}  // namespace

AppSettings& AppSettings::Instance() {
    return ProcessWide<LoadedSettings>();
}

std::string AppSettings::TermsAddress() const {
    return PageOf(siteAddress, "/ktz20/terms");
}

std::string AppSettings::PrivacyAddress() const {
    return PageOf(siteAddress, "/ktz20/privacy");
}

void AppSettings::Fields(serial::Visitor& field) {
    field("packageId", packageId);
    field("adId", adId);
    field("backendTitleId", backendTitleId);
    field("serverAddress", serverAddress);
    field("siteAddress", siteAddress);
    field("aboutAddress", aboutAddress);
    field("supportAddress", supportAddress);
    field("supportMail", supportMail);
    field("chatAddress", chatAddress);
    field("shortMessagesAddress", shortMessagesAddress);
    field("forumAddress", forumAddress);
    field("streamingAddress", streamingAddress);
}

}  // namespace torvek
