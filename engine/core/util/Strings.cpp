/*
 * Words counts, ordinals, large numbers, innings and score margins for display. Each function
 * stands alone and keeps no state; the number formats go through StringExtensions, and the
 * adjectives come from the string provider.
 */
#include "engine/core/util/Strings.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek::Strings {
namespace {

using StringExtensions::format;
using StringExtensions::ToText;

constexpr double THOUSAND = 1'000;
constexpr double MILLION = 1'000'000;

constexpr std::array numNames = {"", " one", " two", " three", " four", " five", " six", " seven", " eight", " nine"};

std::size_t AdjectiveIndex(std::int64_t margin) {
    struct Band {
        int widestMargin;
        std::size_t index;
    };
    constexpr Band BANDS[] = {{1, 1}, {2, 0}, {4, 3}, {6, 4}, {10, 2}};  // the array is not in order of margin
    constexpr std::size_t ROUT = 5;

    // The first band wide enough wins, so the bands must stay in rising order of margin. A margin
    // of 3 passes 1 and 2 and stops at 4, giving index 3; 11 passes them all and gives ROUT.
    for (const Band& band : BANDS) {
        if (margin <= band.widestMargin) return band.index;
    }
    return ROUT;
}

}  // namespace

std::string pluralize(std::string_view text, int count) {
    return std::string(text) + (count > 1 ? "s" : "");
}

std::string countOf(long long count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string numberToWords(int number) {
    return number < std::ssize(numNames) ? numNames.at(number) : std::to_string(number);
}

std::string getOrdinalFor(int value) {
    constexpr std::array ENDINGS = {"th", "st", "nd", "rd"};
    const int lastDigit = value % 10;
    // 112 % 100 / 10 is 1, so 112 gets "th" although it ends in 2, while 23 gets "rd".
    const bool isTeen = value % 100 / 10 == 1;
    const bool hasOwnEnding = !isTeen && lastDigit > 0 && lastDigit < std::ssize(ENDINGS);
    return std::to_string(value) + ENDINGS[hasOwnEnding ? lastDigit : 0];
}

std::string formatLargeNumber(double value) {
    // Tested from the largest down, so each line needs only its lower bound. Exactly 10,000 is
    // still written out in full.
    if (value >= 10 * MILLION) return format("{0}M", value / MILLION);
    if (value >= MILLION) return format("{0:0.0}M", value / MILLION);
    if (value > 10 * THOUSAND) return format("{0:0.0}K", value / THOUSAND);
    return ToText(value);
}

std::string FormatKNumber(double value) {
    if (value >= 10 * MILLION) return format("{0:0}M", value / THOUSAND);
    if (value >= MILLION) return format("{0:0.0}M", value / THOUSAND);
    if (value > THOUSAND) return format("{0:0.00}M", value / THOUSAND);
    return format("{0:0.00}K", value);
}

std::string formatInningsPitcher(double innings) {
    // Thirds are recognised by their rounded decimal: 5.333 becomes "5.3" and then "5.1", 5.667
    // becomes "5.7" and then "5.2".
    std::string text = ToText(innings, "0.0");
    switch (text.back()) {
        case '3': text.back() = '1'; return text;
        case '6':
        case '7': text.back() = '2'; return text;
        default: return std::to_string(ToInt(innings));
    }
}

std::string getAdjectiveForScore(const IStringProvider& provider, int winnerScore, int loserScore) {
    // Widened before subtracting, so scores far apart cannot overflow an int.
    const std::int64_t margin = std::abs(std::int64_t{winnerScore} - loserScore);
    return provider.getStringArray("game_adjectives").at(AdjectiveIndex(margin));
}

}  // namespace torvek::Strings
