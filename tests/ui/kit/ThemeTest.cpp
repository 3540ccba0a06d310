/*
 * Checks the helpers that turn game data into what is shown: markup, count marks, colours, rating
 * chips and team pictures. They are called directly with no screen or driver, and the picture test
 * goes through the shipped team and city lists.
 */
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/TeamData.h"
#include "platform/Resources.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/CountMark.h"
#include "ui/kit/theme/Markup.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/kit/widgets/StatsChip.h"

namespace torvek {
namespace {

using namespace ColorUtils;

TEST(Markup, LetsOnlyTheGamesOwnTagsThrough) {
    const auto styled = [](const std::string& text) { return Markup::ToStyledText(text.c_str()).toStdString(); };
    // Bold tags pass and the line break becomes a tag, while the ampersand and the unknown tag
    // come out as visible text.
    EXPECT_EQ(styled("<b>A & B</b>\n<img src=x>"), "<b>A &amp; B</b><br/>&lt;img src=x&gt;");
    // Typed text is escaped before it is put between tags: a typed closing tag cannot end the
    // bold, and a typed &lt; keeps its ampersand.
    EXPECT_EQ(styled("<b>" + Markup::Escape("</b>&lt;") + "</b>"), "<b>&lt;/b&gt;&amp;lt;</b>");
}

// A preview, or what a screen reader says, reads the typed name as it was typed.
TEST(Markup, OneLineIsPlainTextWithTheNamesAsTyped) {
    // Tags vanish, the two breaks shrink to one space, and the escaped name comes back as typed.
    EXPECT_EQ(Markup::ToOneLine("Coach <b>" + Markup::Escape("<i>Ann</i> &lt;3") + "</b>,<br/><br/>Welcome"),
              "Coach <i>Ann</i> &lt;3, Welcome");
}

// One title is counted as two are; none is no mark, which a screen says in words.
TEST(Counts, AreMarkedFromTheFirstOneOn) {
    EXPECT_EQ(CountMark(0), "");
    EXPECT_EQ(CountMark(1), "×1");
    EXPECT_EQ(CountMark(2), "×2");
    EXPECT_EQ(CountMark("MVP", 0), "");
    EXPECT_EQ(CountMark("MVP", 1), "MVP ×1");
    EXPECT_EQ(CountMark("MVP", 2), "MVP ×2");
}

TEST(Colors, AreReadWithTheAlphaLastAndMadeLegible) {
    // Qt itself reads eight digits with the alpha first, which would make 0x11 the alpha here.
    EXPECT_EQ(ParseColor("#11223380"), QColor(0x11, 0x22, 0x33, 0x80));
    // Unreadable text gives a fully transparent black and no error.
    EXPECT_EQ(ParseColor("no colour"), QColor(0, 0, 0, 0));
    // The colour starts with a lightness of 34, half the sum of 0x44 and 0, and has to be raised
    // above 100.
    EXPECT_GT(Legible(ParseColor("#002244")).lightness(), 100);
    EXPECT_EQ(TextOn(ParseColor("yellow")), BackgroundColor);
}

TEST(Chips, TakeTheColourOfTheirTierOrLetter) {
    const auto colorOf = [](StatsChip&& chip, int rating, bool over100) {
        chip.SetDetails("", rating, over100, false);
        return chip.ChipText.property("color").value<QColor>();
    };
    // With the flag set, green begins at 75, so 74 is still yellow.
    EXPECT_EQ(colorOf(StatsChip(), 75, true), GreenChipColor);
    EXPECT_EQ(colorOf(StatsChip(), 74, true), YellowChipColor);
    EXPECT_EQ(colorOf(StatsChip(), -3, false), RedChipColor);
    EXPECT_EQ(colorOf(StatsChip(), 41, false), YellowChipColor);
    // The same rating of 41 is yellow on the plain chip above, but orange on the letter chip.
    EXPECT_EQ(colorOf(LetterChip(), 41, false), OrangeChipColor);
}

TEST(TeamPictures, ExistForEveryClubAndCityAndStayInTheirFolders) {
    const TeamData& teams = DataContainer::Instance().getTeamData();
    for (const TeamName& team : teams.listTeamNames) {
        EXPECT_TRUE(Resources::Find(TeamUiUtils::GetTeamLogo(team.logo) + ".svg")) << team.name;
    }
    const std::string fallback = TeamUiUtils::GetTeamBackground("Montreal");
    for (const City& city : teams.listCities) {
        // Montreal's own picture serves as the fallback, so it alone may equal it; any other city
        // that does has no picture of its own.
        EXPECT_EQ(TeamUiUtils::GetTeamBackground(city.name) == fallback, city.name == "Montreal") << city.name;
    }
    EXPECT_EQ(TeamUiUtils::GetTeamBackground("x/../../app_icon"), fallback);
}

}  // namespace
}  // namespace torvek
