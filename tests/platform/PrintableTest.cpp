#include <tuple>

#include <gtest/gtest.h>

#include "platform/Printable.h"

namespace torvek {
namespace {

using namespace std::string_literals;

// Each kind keeps what it names and writes every other byte as an escape; a NUL never cuts the text short.
TEST(Printable, KeepsWhatItsKindNamesAndEscapesTheRest) {
    const std::tuple<std::string, Kept, std::string> cases[] = {
        {"plain words", Kept::Ascii, "plain words"},
        {"a\0b\n\x1b[2J\x7f"s, Kept::Ascii, "a\\x00b\\x0A\\x1B[2J\\x7F"},
        {"Šarić", Kept::Ascii, "\\xC5\\xA0ari\\xC4\\x87"},
        {"Šarić \xC2\x9B\t\n"s, Kept::Text, "Šarić \\x9B\\x09\\x0A"},
        {"key\0tail"s, Kept::Text, "key\\x00tail"},
        {"\xC2\xA0 stays, \xC2", Kept::Text, "\xC2\xA0 stays, \xC2"},
        {"line\n\tnext\r\x07", Kept::Lines, "line\n\tnext\\x0D\\x07"},
    };
    for (const auto& [text, kept, expected] : cases) EXPECT_EQ(Printable(text, kept), expected) << expected;
}

}  // namespace
}  // namespace torvek
