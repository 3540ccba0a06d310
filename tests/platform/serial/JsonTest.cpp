/*
 * Checks that objects survive the trip to JSON and back, and that text which does not fit ends in
 * FormatError. Both directions go through a type's Fields method: ToJson visits the members to
 * write them, FromJson to fill a newly constructed object, so a default stays where the text is
 * silent. SamplePark supplies a graph with many kinds of field, Reply a small type that nests in
 * itself. The later tests read mutated text, reread a kept text under one name, and deep-copy
 * graphs with shared objects.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "tests/platform/serial/Samples.h"

namespace torvek::test {
namespace {

using namespace serial;
using testing::ElementsAre;

// The two names that differ only in case show which match wins, and replies and next let error
// paths run through nested objects.
struct Reply {
    void Fields(Visitor& field) {
        field("id", id);
        field("Id", otherId);
        field("count", count);
        field("replies", replies);
        field("next", next);
    }

    std::string id;
    std::string otherId;
    int count = 5;
    std::vector<Reply> replies;
    std::shared_ptr<Reply> next;
};

TEST(Json, WritesEveryKindOfFieldAndReadsItBack) {
    const auto park = SamplePark();
    park->mascot.reset();
    // The JSON names no class and ANIMALS_IN_JSON has an Animal read as a Cat, so the bird must
    // go, here and from byKeeper.
    park->animals = {park->animals[0], nullptr};
    park->byKeeper.clear();
    // The number of visits is 2^53 + 1, which a double cannot hold, so it must not pass through
    // one.
    const std::string json = ToJson(park);
    EXPECT_EQ(json, R"({"isOpen":true,"visits":9007199254740993,"budget":-12.5,"slogan":"Come \"in\"",)"
                    R"("gate":{"label":"North","marks":[]},"mascot":null,)"
                    R"("animals":[{"name":"Mirla","diet":1,"parent":null,"Lives":3},null],)"
                    R"("signs":[{"label":"","marks":[4,5]}],"openDays":[true,false,true],"menus":[7,1],)"
                    R"("tours":[["a",""],[]],"counts":[null,6],"grid":[[1,2],[3,4]],)"
                    R"("bestSeller":{"Item1":"Ice","Item2":2.0},"byKeeper":{},"rations":{"1":[1.5]},)"
                    R"("dietOfPen":{"9":1,"-2":0},"wasInspected":false,"rank":null,"special":7,"notice":null,)"
                    R"("closedPens":[],"shown":0})");

    // What the constructor put into a list stays in front.
    park->gate.marks = {1};
    // Reading appends to a list: a new Tag starts with marks {1}, so [4,5] becomes {1, 4, 5}.
    park->signs[0].marks = {1, 4, 5};
    EXPECT_EQ(ToJson(FromJson<Park>(json)), ToJson(park));
}

TEST(Json, MatchesNamesExactlyBeforeIgnoringCase) {
    // "ID" comes last and would fit id if case were ignored, yet id keeps the value of its exact
    // match. "NEXT" and "Count" have no exact match and fall back, and "extra" is skipped.
    const auto reply = FromJson<Reply>(R"({"Id":"b", "id":"a", "ID":"c", "extra":[{}], "NEXT":{"Count":2}})");
    EXPECT_EQ(reply.id, "a");
    EXPECT_EQ(reply.otherId, "b");
    EXPECT_EQ(reply.count, 5);
    EXPECT_EQ(reply.next->count, 2);
}

TEST(Json, ConvertsBetweenNumbersAndTexts) {
    // Digits are taken as written, so 1.50 keeps its last zero.
    EXPECT_THAT(FromJson<std::vector<std::string>>("[12, 1.50, null]"), ElementsAre("12", "1.50", ""));
    EXPECT_THAT(FromJson<std::vector<int>>(R"(["-7", 3.0, 1e3])"), ElementsAre(-7, 3, 1000));
    EXPECT_EQ(FromJson<double>(R"("2.5")"), 2.5);
    // Unlike [], null also drops the 1 that the constructor put into marks.
    EXPECT_TRUE(FromJson<Tag>(R"({"marks":null})").marks.empty());
}

TEST(Json, NumbersComeBackExactly) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    const std::vector<double> numbers{0.1, 1.0 / 3, 1e300, 5e-324, 1767873600000, INFINITE, -INFINITE};
    EXPECT_EQ(FromJson<std::vector<double>>(ToJson(numbers)), numbers);
    EXPECT_EQ(ToJson(std::vector<double>{NAN, INFINITE, -INFINITE}), R"(["NaN","Infinity","-Infinity"])");
    EXPECT_TRUE(std::isnan(FromJson<double>(R"("NaN")")));
    // -0.0 equals 0.0, so the sign has to be checked by itself.
    EXPECT_TRUE(std::signbit(FromJson<double>(ToJson(-0.0))));
    // Widened to a double first, 0.1f would come out with a tail of further digits.
    EXPECT_EQ(ToJson(0.1f), "0.1");
    EXPECT_EQ(FromJson<float>("0.1"), 0.1f);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // The count 2147483648 is one more than a 32-bit int holds, and 1.5 has a fraction, unlike the
    // 3.0 accepted above.
    for (const char* json :
         {"", "{", "{} x", "[]", R"({"count":1.5})", R"({"count":2147483648})", R"({"count":null})",
          R"({"count":"NaN"})", R"({"count":true})", R"({"id":{}})", R"({"replies":{}})", "{\"id\":\"\xff\"}"}) {
        EXPECT_THROW(FromJson<Reply>(json), FormatError) << json;
    }
    EXPECT_THROW((FromJson<std::array<int, 1>>("[1,2]")), FormatError);
    // A value that no field takes is still parsed, and nesting this deep must end in an exception,
    // not in an exhausted stack.
    EXPECT_THROW(FromJson<Reply>(R"({"extra":)" + std::string(100'000, '[')), FormatError);
    EXPECT_THAT([] { FromJson<Reply>(R"({"replies":[{},{"count":"x"}]})"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("$.replies[1].count")));
}

TEST(Json, BrokenTextIsWrittenAsValidJson) {
    // The reader refuses a raw 0xFF, so the writer has to replace it.
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("é\n\\\xff!"))), "é\n\\\uFFFD!");
}

// Each byte is written as a reader elsewhere expects it: quotes, backslashes and control bytes escaped, well-formed
// UTF-8 kept, and one U+FFFD for a byte that cannot begin or go on with a sequence, or for a sequence cut short.
TEST(Json, TextIsEscapedByteForByte) {
    using namespace std::string_literals;
    const std::string R = "\xef\xbf\xbd";
    // The s suffix keeps the text after a zero byte. The last case is split in two because "\x82b"
    // would be read as one longer hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"q\"b\\s/", "q\\\"b\\\\s/"},
        {"\x01\x08\x09\x0a\x0b\x0c\x0d\x1f\x7f", "\\u0001\\b\\t\\n\\u000b\\f\\r\\u001f\x7f"},
        {"\0x"s, "\\u0000x"},
        {"é€😀", "é€😀"},
        {"\x80", R},
        {"\xc0\xaf", R + R},          // an overlong slash
        {"\xc2", R},                  // cut short at the end
        {"\xe0\x80\x80", R + R + R},  // overlong
        {"\xe0\xa0", R},
        {"\xed\xa0\x80", R + R + R},          // a surrogate
        {"\xf4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\xf0\x9f\x98", R},
        {"\xe2\x82\xac\xe2\x82", "€" + R},
        {" \xff\xfe ", " " + R + R + " "},
        {"a\xe2\x82"
         "b\n",
         "a" + R + "b\\n"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(ToJson(text), '"' + escaped + '"') << testing::PrintToString(text);
        EXPECT_EQ(ToJson(OrderedMap<std::string, int>{{text, 1}}), "{\"" + escaped + "\":1}");
    }
}

TEST(Json, MutatedTextIsReadOrRefused) {
    const std::string json = ToJson(SamplePark());
    int refused = 0;
    const int ROUNDS = FuzzRounds(5000);
    for (int seed = 1; seed <= ROUNDS; ++seed) {
        try {
            // Any exception other than FormatError leaves the loop and fails the test.
            FromJson<Park>(Mutated(json, seed));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Both bounds together show that the mutations are neither too weak to break the text nor so
    // strong that nothing is read.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, ROUNDS);
}

// The same asset of another sport, or a changed one, has another text under the same name. Each read makes objects of
// its own, which share nothing with the last read's.
TEST(Json, AKeptTextIsReadAsItStandsEachTimeAndAnotherTextUnderItsNameIsParsedAnew) {
    const auto read = [](std::string_view text) {
        Reply reply;
        ReadKeptJson("Data/replies", text, Value::Of(reply));
        return reply;
    };
    const std::string first = R"({"id":"a","next":{"count":1}})";
    Reply reply = read(first);
    // Returning a Reply copies the pointer but not its target, so this would show in the next read
    // if the kept text handed out one shared object.
    reply.next->count = 9;
    EXPECT_EQ(read(first).next->count, 1);
    // Both temporaries live until the statement ends, so equal addresses could only mean one
    // shared object.
    EXPECT_NE(read(first).next, read(first).next);
    EXPECT_EQ(read(R"({"id":"b"})").id, "b");
    EXPECT_EQ(read(first).id, "a");
    EXPECT_THROW(read(R"({"id":)"), FormatError);
    // This text parses but does not fit Reply, and neither kind of failure may spoil the next
    // read.
    EXPECT_THROW(read(R"({"count":"x"})"), FormatError);
    EXPECT_EQ(read(first).id, "a");
}

TEST(DeepCopy, KeepsClassesAndSharingButSharesNothingWithTheOriginal) {
    const auto park = SamplePark();
    park->shown = 3;
    const auto copy = DeepCopy(park);
    EXPECT_EQ(ToJson(copy), ToJson(park));
    // No JSON shows secret, so the comparison above cannot cover it.
    EXPECT_EQ(copy->secret, 42);
    ExpectSameSharingAsSample(*copy);
    EXPECT_NE(copy->mascot, park->mascot);

    const auto reply = std::make_shared<Reply>();
    const auto twice = DeepCopy(std::vector{reply, reply});
    EXPECT_EQ(twice[0], twice[1]);
    EXPECT_NE(twice[0], reply);
}

}  // namespace
}  // namespace torvek::test
