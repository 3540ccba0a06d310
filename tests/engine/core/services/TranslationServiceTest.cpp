/*
 * Writes small XML resource files to a temporary folder and checks how the translation service
 * merges them, resolves references, lets a sport override shared texts and reacts to faults or
 * missing keys. The service reads its files when it is constructed or reloaded, so a test must
 * write them and choose the sport first. The last test leaves the temporary folder aside and loads
 * the real resources.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/services/TranslationService.h"
#include "platform/Resources.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Translations : public testing::Test {
protected:
    Translations() { Resources::SetRoot(assets.path); }

    // Replaces the file if it exists, which lets a test try one fault after another under the same
    // name.
    void Write(const std::string& path, const std::string& entries) {
        const std::filesystem::path file = assets.path / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "<resources>" << entries << "</resources>";
    }

    test::TemporaryFolder assets;
};

TEST_F(Translations, ReadsTextsAndArraysAcrossFragments) {
    Write("strings/a.xml", R"(<string-array name="list">
        <item>it\'s</item> <!--note--> <item>@string/rich</item> <item>@string/gone</item> <item> </item>
    </string-array>)");
    Write("strings/b.xml", R"(<string name="rich">&lt;b>A<!--x--> <i>B</i> <![CDATA[</b>]]>\n</string>
        <string name="wins">{0} wins</string> <string name="link">@string/wins</string>)");

    const TranslationService& texts = TranslationService::Instance();
    // An XML comment between items counts as an item of its own, whereas inside a text it
    // vanishes. References resolve into a later file, and an unknown one gives an empty text.
    // Inner tags are dropped but their content stays, and the backslash and n remain two
    // characters.
    EXPECT_THAT(texts.GetStringsArray("list"), ElementsAre("it's", "note", "<b>A B </b>\\n", "", " "));
    EXPECT_EQ(texts.GetString("wins"), "{0} wins");
    EXPECT_EQ(texts.GetString("wins", 3), "3 wins");
    // References are followed in array items but not in single texts.
    EXPECT_EQ(texts.GetString("link"), "@string/wins");
}

TEST_F(Translations, TheRunningSportOverridesSharedKeys) {
    Write("strings/a.xml", R"(<string name="unit">point</string>
        <string-array name="units"><item>@string/unit</item></string-array>)");
    Write("baseball/strings/a.xml", R"(<string name="unit">run</string> <string name="inning">inning</string>)");

    Resources::SetSport("baseball");
    TranslationService& texts = TranslationService::Instance();
    // The shared array picks up the sport's own "unit", so references resolve after the override.
    EXPECT_THAT(texts.GetStringsArray("units"), ElementsAre("run"));

    Resources::SetSport("football");
    // The change of sport takes effect with the reload, which also drops "inning", a key of the
    // former sport.
    texts.Reload();
    EXPECT_THAT(texts.GetStringsArray("units"), ElementsAre("point"));
    EXPECT_FALSE(texts.Has("inning"));
}

TEST_F(Translations, AFaultStopsTheLoadAndKeepsWhatCameBefore) {
    Write("strings/a.xml", R"(<string name="first">1</string> <string-array name="list"/>)");
    // A name already used in the first file, a text without a name and an element that is not
    // closed.
    for (const std::string fault : {R"(<string name="first">2</string>)", "<string>2</string>", "<open>"}) {
        // The fault comes first in the file, so "later" lies behind it and must not be loaded.
        Write("strings/b.xml", fault + R"(<string name="later">3</string>)");
        const TranslationService texts;
        EXPECT_THAT(test::TakeLoggedErrors(), ElementsAre(HasSubstr("b.xml"))) << fault;
        EXPECT_EQ(texts.GetString("first"), "1");
        EXPECT_FALSE(texts.Has("later"));
        // The empty array does not count as present, although it stands before the fault.
        EXPECT_FALSE(texts.Has("list"));
    }
}

TEST_F(Translations, AMissingKeyIsEmptyAndOnlyTheObserverIsTold) {
    TranslationService texts;
    std::vector<std::string> missing;
    // The key arrives as a view, so it is copied into a string to be kept.
    texts.ObserveMissingKeys([&](std::string_view key) { missing.emplace_back(key); });
    EXPECT_EQ(texts.GetString("text", 1), "");
    EXPECT_THAT(texts.GetStringsArray("array"), IsEmpty());
    // Asking whether a key exists is not reported as a miss, so "probe" does not appear below.
    EXPECT_FALSE(texts.Has("probe"));
    EXPECT_THAT(missing, ElementsAre("text", "array"));
}

// Without the fixture the resource root is not redirected, so a broken file among the shipped ones
// shows up here as a logged error.
TEST(ShippedTranslations, LoadForEverySport) {
    for (const char* sport : {"basketball", "baseball", "football"}) {
        Resources::SetSport(sport);
        const TranslationService texts;
        EXPECT_THAT(test::TakeLoggedErrors(), IsEmpty()) << sport;
        EXPECT_TRUE(texts.Has("app_name")) << sport;
    }
}

}  // namespace
}  // namespace torvek
