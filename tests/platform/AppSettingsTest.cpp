/*
 * Checks how settings are put together from the shipped settings.json and the user's own file in
 * the data folder, and what happens when the user's file is damaged.
 */
#include <gmock/gmock.h>

#include "platform/AppSettings.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

TEST(AppSettings, TheShippedOnesPointNowhere) {
    EXPECT_TRUE(Resources::Find("settings.json"));
    EXPECT_EQ(AppSettings::Instance().serverAddress, "");
    EXPECT_EQ(AppSettings::Instance().TermsAddress(), "");
}

TEST(AppSettings, TheUsersFileOverridesEntryByEntry) {
    const test::TemporaryFolder assets;
    Resources::SetRoot(assets.path);
    Files::WriteAtomically(assets.path / "settings.json", R"({"adId": "shipped", "siteAddress": "https://a.test"})");
    // Names the site address alone, so adId still comes from the shipped file. The closing slash
    // must not be doubled in the privacy address.
    Files::WriteAtomically(DataFolder::Get() / "settings.json", R"({"siteAddress": "https://b.test/"})");

    EXPECT_EQ(AppSettings::Instance().adId, "shipped");
    EXPECT_EQ(AppSettings::Instance().PrivacyAddress(), "https://b.test/ktz20/privacy");
}

TEST(AppSettings, ADamagedFileIsIgnoredAsAWhole) {
    // adId is fine by itself, but the list in siteAddress spoils the file, so "mine" is not taken
    // either.
    Files::WriteAtomically(DataFolder::Get() / "settings.json", R"({"adId": "mine", "siteAddress": [1]})");

    EXPECT_EQ(AppSettings::Instance().adId, "");
    EXPECT_THAT(test::TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("settings.json")));
}

}  // namespace
}  // namespace torvek
