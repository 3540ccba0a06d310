#pragma once

#include <string>
#include <string_view>

namespace torvek {

class IStringProvider;

// Numbers the way a sports writer puts them.
namespace Strings {

// Adds an "s" for a count above 1.
std::string pluralize(std::string_view text, int count);

// A count and its noun as a sentence says them: "1 game", "2 games", and "0 games", for English counts none in the
// plural. The noun is given in the singular.
std::string countOf(long long count, std::string_view noun);

// " one" to " nine", with their leading blank; nothing for 0, and digits from 10 on.
std::string numberToWords(int number);

// "1st", "12th", "23rd".
std::string getOrdinalFor(int value);

// "9500", "12.5K", "1.2M".
std::string formatLargeNumber(double value);

// For a value that is already in thousands: "250.00K", "1.50M".
std::string FormatKNumber(double value);

// The digit after the point counts outs: five innings and two thirds are "5.2".
std::string formatInningsPitcher(double innings);

// The word for a result with that margin.
std::string getAdjectiveForScore(const IStringProvider& provider, int winnerScore, int loserScore);

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

}  // namespace Strings
}  // namespace torvek
