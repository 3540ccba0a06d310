/*
 * Specifies the text helpers: writing numbers by pattern, filling placeholders, parsing integers,
 * editing strings and making outside text displayable. Mostly tables of input and expected output,
 * they fix the rounding and the edge cases. Lengths, cuts and padding count code points, not
 * bytes, and the cut in Displayable also keeps joined characters whole.
 */
#include <cmath>
#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

using namespace StringExtensions;
using testing::ElementsAre;

TEST(StringExtensions, WritesNumbersByTheirPattern) {
    // Halves round away from zero, judged by the decimal digits as written: 2.675 gives 2.68
    // although the stored double lies slightly below it. A value that rounds to zero loses its
    // minus sign, so -0.04 gives "0.0". Sections split by ';' serve positive, negative and zero
    // values, and -0.2 under "+0;-0" rounds to "+0". An empty pattern keeps up to 15 significant
    // digits for a double and 7 for a float, with an exponent for very small values and from 1E+15
    // on.
    const struct {
        FormatArgument value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0.25, "0.0", "0.3"},
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2.68"},
        {1.005f, "0.00", "1.01"},
        {99.95, "0.0", "100.0"},
        {0.5, "0", "1"},
        {0.05, "0", "0"},
        {0.0005, "0.000", "0.001"},
        {-0.04, "0.0", "0.0"},
        {1e20, "0", "100000000000000000000"},
        {7, "00", "07"},
        {7, "0.0", "7.0"},
        {0.3125, ".000", ".313"},
        {0, ".000", ".000"},
        {1.5, "0.##", "1.5"},
        {1.999, "0.##", "2"},
        {1234567, "#,0", "1,234,567"},
        {-999.5, "N0", "-1,000"},
        {1234.5, "F", "1234.50"},
        {-5, "D3", "-005"},
        {0.456, "0%", "46%"},
        {3, "+0;-0", "+3"},
        {-3, "+0;-0", "-3"},
        {-0.2, "+0;-0", "+0"},
        {0, "+0;-0;even", "even"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {1200, "", "1200"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {1.0f / 3, "", "0.3333333"},
        {-0.0, "", "0"},
        {0.0001, "", "0.0001"},
        {0.000015, "", "1.5E-05"},
        {1e14, "", "100000000000000"},
        {-1e15, "", "-1E+15"},
        {NAN, "0.0", "NaN"},
        {-INFINITY, "", "-Infinity"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(ToText(value, pattern), expected) << pattern;
}

TEST(StringExtensions, FillsPlaceholders) {
    // Argument 1 is itself the text "{0}", which must come out unfilled. A bool is written "True".
    EXPECT_EQ(format("{1} beat {0}, {1}{2} {3}", "us", std::string("{0}"), '!', true), "{0} beat us, {0}! True");
    // Doubled braces stand for single ones, so the first five characters around the placeholder
    // read as a literal brace, the value 1 and another literal brace.
    EXPECT_EQ(format("{{{0}}} }}{{", 1), "{1} }{");
    // A positive width aligns right, a negative one left, and a width that is too small cuts
    // nothing. "Zoë" is three code points but four bytes; counted in bytes it would get no space
    // at width 4.
    EXPECT_EQ(format("[{0,5:0.0}|{1,-4}|{1,1}]", 2.25, "Zoë"), "[  2.3|Zoë |Zoë]");
    // With one argument, {1} has no value to take. Stray braces, missing or negative indexes, an
    // empty width and an excessive one throw as well.
    for (const char* bad : {"{1}", "{0", "0}", "{", "{}", "{a}", "{-1}", "{0,}", "{0,99999999}"}) {
        EXPECT_THROW(format(bad, 1), std::invalid_argument) << bad;
    }
}

TEST(StringExtensions, ReadsWholeNumbersOnly) {
    // Empty text counts as 0, yet a lone space throws. Spaces around a number are accepted, but
    // not between sign and digits, and one above INT_MAX is refused.
    EXPECT_EQ(toInt(""), 0);
    EXPECT_EQ(toInt(" -12 "), -12);
    EXPECT_EQ(toInt("+7"), 7);
    for (const char* bad : {" ", "1.5", "12a", "+-1", "+ 1", "2147483648"}) {
        EXPECT_THROW(toInt(bad), std::invalid_argument) << bad;
    }
}

TEST(StringExtensions, ReplacesSplitsAndJoins) {
    // The replacement contains the search text and must not be searched again, or this would never
    // end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceFirst("a-a", "a", "b"), "b-a");
    EXPECT_EQ(ReplaceFirst("a-a", "c", "b"), "a-a");
    // The 9 lies past the end of the four letters, so everything from index 2 on is replaced.
    EXPECT_EQ(ReplaceRange("abcd", 2, 9, "x"), "abx");
    // Three separators give four parts, empty ones included.
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Join("; ", {"", "a", "b"}), "; a; b");
}

TEST(StringExtensions, WorksOnCodePoints) {
    EXPECT_EQ(Length("Šarić🏀"), 6);
    EXPECT_EQ(Prefix("Šarić", 2), "Ša");
    EXPECT_EQ(UcFirst("élan vital"), "Élan vital");
    EXPECT_EQ(LcFirst("ÉLAN"), "éLAN");
    EXPECT_EQ(UcFirst(""), "");
    EXPECT_TRUE(EqualsIgnoreCase("ŠARIĆ", "šarić"));
    EXPECT_EQ(Trim("\u00a0\t a é\n"), "a é");
    EXPECT_EQ(Trim("  "), "");
    // Bytes that are not valid UTF-8 pass through the case change and the trim untouched, whereas
    // Displayable drops them.
    EXPECT_EQ(Trim(ToUpper(" a\xFFz\xC3")), "A\xFFZ\xC3");
}

// What a text from outside keeps: letters of any script, as many as the bound allows; what it loses: every control
// and direction character, and bytes that are no UTF-8.
TEST(StringExtensions, MakesOutsideTextsDisplayable) {
    // The explicit length 7 keeps the text behind the zero byte, which would otherwise end the
    // literal. Only the escape character itself goes, so "[31m" stays as ordinary text. "\xC3" and
    // "b" are separate literals because b would be read as another hex digit.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"Šarić 🏀", 32, "Šarić 🏀"},
        {"Cora\x1b[31m\a\tTag", 32, "Cora[31mTag"},
        {std::string("No\0Bell", 7) + "\x7f", 32, "NoBell"},
        {"Ami\u200Er\u202Eevil\u2066x\u2069\u061C\u200F", 32, "Amirevilx"},
        {"A\u0085B\u009fC", 32, "ABC"},
        {"a\xFF\xC3"
         "b",
         32, "ab"},
        {"Šarić", 3, "Šar"},
        {std::string(1'000'000, 'x'), 32, std::string(32, 'x')},
        {"abc", 0, ""},
    };
    // A failure prints just the first 40 bytes, since one of the inputs is a million characters
    // long.
    for (const auto& [text, most, expected] : cases) EXPECT_EQ(Displayable(text, most), expected) << text.substr(0, 40);
}

// Unicode's own categories decide what a text from outside loses: format characters, separators of lines and
// paragraphs, the blank fillers, tags and noncharacters. The joiner of an emoji sequence stays, and the cut falls
// where a character as the reader sees it ends.
TEST(StringExtensions, DisplayableGoesByUnicodesCategoriesAndCutsWholeCharacters) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // five code points, one emoji
    // A joiner survives between emoji and is dropped next to a letter, at the end or before an
    // invalid byte. For the cut, a flag is two code points, so a limit of 3 keeps one flag of two.
    // "Cafe" with a combining accent has five, and at 4 the whole accented letter goes. "ab" plus
    // the family makes seven, so 6 leaves "ab".
    const std::tuple<std::string, int, std::string> cases[] = {
        {"Line\u2028Break\u2029Here", 32, "LineBreakHere"},
        {"Zero\u200BWidth\u2060Word\uFEFFSoft\u00ADNote\uFFF9x\uFFFB", 32, "ZeroWidthWordSoftNotex"},
        {"\u3164", 32, ""},
        {"A\u115F\u1160\uFFA0B", 32, "AB"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E007F", 32, "\U0001F3F4"},
        {"\U000E0001x\U000E0002", 32, "x"},
        {"a\uFDD0b\uFFFEc\uFFFF\U0001FFFEd\U0010FFFF", 32, "abcd"},
        {"a\u200Db\u200D", 32, "ab"},
        {"\U0001F44D\u200Da", 32, "\U0001F44Da"},
        {"\U0001F44D\u200D\xFF", 32, "\U0001F44D"},
        {family, 32, family},
        {"\U0001F9D1\U0001F3FD\u200D\U0001F680", 32, "\U0001F9D1\U0001F3FD\u200D\U0001F680"},
        {"\u2764\uFE0F\u200D\U0001F525", 32, "\u2764\uFE0F\u200D\U0001F525"},
        {"\u4E2D\u6587 \u0627\u0644\u0639\u0631\u0628\u064A\u0629", 32,
         "\u4E2D\u6587 \u0627\u0644\u0639\u0631\u0628\u064A\u0629"},
        // the cut
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 3, "\U0001F1EB\U0001F1F7"},
        {"\U0001F1EB\U0001F1F7", 1, ""},
        {"Cafe\u0301", 4, "Caf"},
        {"Cafe\u0301", 5, "Cafe\u0301"},
        {"ab" + family, 6, "ab"},
        {"ab" + family, 7, "ab" + family},
        {"x" +
             [] {
                 // One letter with 1000 accents is a single character of 1001 code points. It does
                 // not fit into 32, so nothing of it is kept.
                 std::string marks;
                 for (int i = 0; i < 1000; ++i) marks += "\u0301";
                 return marks;
             }(),
         32, ""},
    };
    for (const auto& [text, most, expected] : cases) EXPECT_EQ(Displayable(text, most), expected) << text.substr(0, 40);
}

}  // namespace
}  // namespace torvek
