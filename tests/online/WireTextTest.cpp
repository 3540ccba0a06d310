/*
 * Checks the text forms used on the wire: percent-encoded components and forms, scores sent as
 * reciprocals, and small address helpers. Encoding and score conversion are tested in both
 * directions, and malformed input must throw or give -1.
 */
#include <gtest/gtest.h>

#include "online/wire/WireText.h"

namespace torvek::wire {
namespace {

TEST(WireText, AValueKeepsEveryCharacterThroughEncoding) {
    for (const std::string text : {"a+b&c=d e", "coach@club.example", "Zoë / ½", "%41", "~-._"}) {
        const std::string encoded = EncodeComponent(text);
        // Both searches must stop at the same place. In "a%2Bb" that is 1; for "~-._", which needs
        // no escapes, both find nothing.
        EXPECT_EQ(encoded.find_first_of("+&= /%"), encoded.find('%')) << encoded;  // only escapes are left
        EXPECT_EQ(DecodeComponent(encoded), text);
    }
    EXPECT_EQ(EncodeComponent("a b+c"), "a%20b%2Bc");
    EXPECT_THROW(DecodeComponent("50%"), std::invalid_argument);
    EXPECT_THROW(DecodeComponent("%G1"), std::invalid_argument);
}

TEST(WireText, AScoreTravelsAsItsReciprocalAndComesBackWhole) {
    EXPECT_EQ(Reciprocal(100), "0.01");
    EXPECT_EQ(Reciprocal(4), "0.25");
    // 1/112 is written with 15 significant digits, enough for the loop below to recover each score
    // from 0 to 250.
    EXPECT_EQ(Reciprocal(112), "0.00892857142857143");
    EXPECT_EQ(Reciprocal(0), "Infinity");
    for (int score = 0; score <= 250; ++score) EXPECT_EQ(ScoreOfReciprocal(Reciprocal(score)), score) << score;

    for (const char* rubbish : {"", "abc", "0", "-0.01", "1e999", "0.01x", "NaN", "1e-300"}) {
        EXPECT_EQ(ScoreOfReciprocal(rubbish), -1) << rubbish;
    }
}

TEST(WireText, AFormIsEncodedPairByPair) {
    EXPECT_EQ(EncodeForm({{"sessionId", "A-1"}, {"gamerTag", "B&C"}}), "sessionId=A-1&gamerTag=B%26C");
    EXPECT_EQ(EncodeForm({}), "");
    EXPECT_EQ(WithoutQuery("users/leaderboards?sessionId=secret"), "users/leaderboards");
    EXPECT_EQ(WithClosingSlash("http://h:1"), "http://h:1/");
    EXPECT_EQ(WithClosingSlash("http://h:1/"), "http://h:1/");
}

}  // namespace
}  // namespace torvek::wire
