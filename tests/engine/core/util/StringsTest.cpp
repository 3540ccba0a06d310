/*
 * Checks how counts, innings, large numbers, score margins and countdowns are put into words. The
 * first group runs through a shared helper that calls a writer on each value; the others compare
 * with literal texts or with the translated string list.
 */
#include <gtest/gtest.h>

#include "engine/core/services/TranslationService.h"
#include "engine/core/util/Strings.h"
#include "engine/core/util/TimeUtils.h"

namespace torvek {
namespace {

// The cases are held as doubles and cast to the parameter type of the writer, so one helper serves
// integer and floating-point functions alike. Value is deduced from the function pointer alone.
template <class Value>
void ExpectTexts(std::string (*write)(Value), std::initializer_list<std::pair<double, const char*>> cases) {
    for (const auto& [value, expected] : cases) EXPECT_EQ(write(static_cast<Value>(value)), expected);
}

TEST(Strings, CountsInWords) {
    ExpectTexts(Strings::getOrdinalFor,
                {{0, "0th"}, {3, "3rd"}, {13, "13th"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {-1, "-1th"}});
    // Words have a leading space and stop at nine; zero gives empty text and 10 is written in
    // digits.
    ExpectTexts(Strings::numberToWords, {{0, ""}, {9, " nine"}, {10, "10"}});
    // The digit after the point counts thirds of an inning: 5.333 is five and one third, written
    // 5.1.
    ExpectTexts(Strings::formatInningsPitcher, {{5.333, "5.1"}, {5.667, "5.2"}, {5.6, "5.2"}, {5, "5"}, {5.99, "5"}});
}

TEST(Strings, ACountAgreesWithItsNoun) {
    const std::pair<long long, const char*> cases[] = {{0, "0 friendship points"},
                                                       {1, "1 friendship point"},
                                                       {2, "2 friendship points"},
                                                       {-1, "-1 friendship points"}};
    for (const auto& [count, expected] : cases) EXPECT_EQ(Strings::countOf(count, "friendship point"), expected);
}

TEST(Strings, ShortensLargeNumbers) {
    // Exactly 10,000 is still written in full; shortening starts at 10,001.
    ExpectTexts(Strings::formatLargeNumber,
                {{10'000, "10000"}, {10'001, "10.0K"}, {1e6, "1.0M"}, {1e7, "10M"}, {12'345'678, "12.345678M"}});
    // The input is already in thousands, so 1500 means 1.5 million.
    ExpectTexts(Strings::FormatKNumber, {{1000, "1000.00K"}, {1500, "1.50M"}, {2'500'000, "2500.0M"}, {1e7, "10000M"}});
}

TEST(Strings, TheAdjectiveFollowsTheMargin) {
    const TranslationService& texts = TranslationService::Instance();
    // The position is the winning margin and the value an index into game_adjectives: a margin of
    // 2 takes entry 0, 11 takes entry 5. The indexes do not rise with the margin, so reordering
    // that list changes which adjective is used.
    const int indexByMargin[] = {1, 1, 0, 3, 3, 4, 4, 2, 2, 2, 2, 5};
    for (int margin = 0; margin < std::ssize(indexByMargin); ++margin) {
        EXPECT_EQ(Strings::getAdjectiveForScore(texts, 90, 90 + margin),
                  texts.GetStringsArray("game_adjectives").at(indexByMargin[margin]));
    }
}

TEST(TimeUtils, CountsDownToAFutureTime) {
    const double now = TimeUtils::GetCurrentTimestamp();
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now), std::nullopt);
    // One millisecond short of a minute is not rounded up. Days are put in front once there are
    // any, so 25 hours read as one day and one hour.
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now + 59'999), "00:00:59");
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now + 25 * 3'600'000), "1:01:00:00");
}

}  // namespace
}  // namespace torvek
