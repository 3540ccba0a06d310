/*
 * Turns a number into text in two steps: Decimal holds its significant digits as characters, and a
 * Layout parsed from the pattern tells how many to show and what surrounds them. The Append
 * overloads differ in the precision they keep, then meet in AppendDecimal, which tries the general
 * form, the one-letter patterns and the custom sections in that order. Rounding has to come before
 * Write, which prints whatever digits are left.
 */
#include "engine/core/util/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace torvek::NumberFormat {
namespace {

// Enough for the magnitude of any int64, as 2^63 has 19 digits. It also sizes the digit buffer, so
// the two precisions below must not exceed it.
constexpr int INTEGER_DIGITS = 19;
constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
constexpr int SMALLEST_PLAIN_EXPONENT = -4;
constexpr auto NOT_FOUND = std::string_view::npos;

// A number as its significant digits, on which a half is exactly a half.
class Decimal {
public:
    explicit Decimal(std::int64_t value) : isNegative(value < 0), precision(INTEGER_DIGITS) {
        // Negating the unsigned bits keeps the lowest int64 in range, where negating the value
        // itself would overflow.
        const auto bits = static_cast<std::uint64_t>(value);
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), isNegative ? -bits : bits).ptr;
        count = point = static_cast<int>(end - digits.data());
        // 1200 becomes the digits 12 with point 4. A 0 loses its one digit, and an empty count is
        // what IsZero tests.
        DropTrailingZeros();
    }

    // Cutting to `precision` digits here is what makes halves exact: 2.675, stored in binary as
    // slightly less, becomes the digits 2675. The value must be finite and the precision at least
    // 2, because the offsets below expect a decimal point after the first digit.
    Decimal(double finite, int precision) : isNegative(finite < 0), precision(precision), count(precision) {
        char text[32];  // "d.ddde+xx"
        const char* end =
            std::to_chars(text, std::end(text), std::fabs(finite), std::chars_format::scientific, precision - 1).ptr;
        digits[0] = text[0];
        std::copy_n(text + 2, precision - 1, digits.begin() + 1);

        // The sign is read by hand because from_chars accepts no plus. 0.05 is written with e-02,
        // so point becomes 1 - 2 = -1.
        const char* exponentSign = text + precision + 2;
        int exponent = 0;
        std::from_chars(exponentSign + 1, end, exponent);
        point = 1 + (*exponentSign == '-' ? -exponent : exponent);
        DropTrailingZeros();
    }

    bool IsZero() const { return count == 0; }
    int WholeDigits() const { return IsZero() ? 0 : std::max(point, 0); }
    int Decimals() const { return IsZero() ? 0 : std::max(count - point, 0); }
    int Exponent() const { return IsZero() ? 0 : point - 1; }

    // The digit that counts 10 to the `power`.
    char DigitAt(int power) const {
        // For 12.34 (digits 1234, point 2) power 0 reads the 2 and power -1 the 3. Places outside
        // the digits read as 0, which gives Write its padding on both sides.
        const int index = point - 1 - power;
        return index >= 0 && index < count ? digits[index] : '0';
    }

    void ScaleByPowerOfTen(int power) { point += power; }

    void Round(int decimals) {
        if (Decimals() <= decimals) return;
        const bool roundsUp = DigitAt(-decimals - 1) >= '5';
        // The count reaches 0 when every digit lies beyond the last place kept: 0.007 at two
        // decimals keeps none, and Increment then makes it 0.01.
        count = std::max(point + decimals, 0);
        if (roundsUp) Increment();
        DropTrailingZeros();
    }

    bool isNegative;
    int precision;

private:
    // A 9 that carries is dropped, since places past the count read as 0. If all were nines, a
    // single 1 is left one place higher: 9.996 at two decimals goes from 999 to 1 with point 2,
    // which is 10.
    void Increment() {
        while (count > 0 && digits[count - 1] == '9') --count;
        if (count > 0) {
            ++digits[count - 1];
        } else {
            digits[count++] = '1';
            ++point;
        }
    }

    void DropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
    }

    std::array<char, INTEGER_DIGITS> digits{};
    int count = 0;
    int point = 0;  // how many of the digits stand before the decimal point; may lie outside them
};

// One section of a pattern, parsed.
struct Layout {
    std::string_view prefix;
    std::string_view suffix;
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool hasDigits = true;
    bool isGrouped = false;
    bool isPercent = false;
};

// Needs a pattern that is not empty, as it reads the first character.
std::optional<Layout> ParseStandard(std::string_view pattern) {
    constexpr int DEFAULT_DECIMALS = 2;
    const char letter = pattern.front();
    if (letter != 'N' && letter != 'F' && letter != 'D') return std::nullopt;

    std::uint8_t size = letter == 'D' ? 1 : DEFAULT_DECIMALS;
    const char* end = pattern.data() + pattern.size();
    // Anything but digits after the letter makes it a custom pattern, so "Day 0" is not taken for
    // D. A letter alone leaves the default size: "N" means "N2".
    if (std::from_chars(pattern.data() + 1, end, size).ptr != end) return std::nullopt;

    if (letter == 'D') return Layout{.minWholeDigits = std::max<int>(size, 1)};
    return Layout{.minDecimals = size, .maxDecimals = size, .isGrouped = letter == 'N'};
}

int CountDigitPlaces(std::string_view places) {
    return static_cast<int>(std::ranges::count_if(places, [](char place) { return place == '0' || place == '#'; }));
}

Layout ParseSection(std::string_view section) {
    const std::size_t last = section.find_last_of("0#");
    if (last == NOT_FOUND) return {.prefix = section, .hasDigits = false};

    const std::size_t first = section.find_first_of("0#.");
    const std::string_view places = section.substr(first, last + 1 - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(whole.size());
    // "#,##0.0#%" gives at least one whole digit, one to two decimals, grouping and the suffix
    // "%". From the first 0 of the whole part on, each place counts as required, and likewise each
    // decimal up to the last 0; without a 0 the minimum is none.
    return {
        .prefix = section.substr(0, first),
        .suffix = section.substr(last + 1),
        .minWholeDigits = CountDigitPlaces(whole.substr(std::min(whole.find('0'), whole.size()))),
        .minDecimals = CountDigitPlaces(fraction.substr(0, fraction.rfind('0') + 1)),
        .maxDecimals = CountDigitPlaces(fraction),
        .isGrouped = whole.find(',') != NOT_FOUND,
        .isPercent = section.find('%') != NOT_FOUND,
    };
}

// Empty when the pattern has no such section.
std::string_view Section(std::string_view pattern, int index) {
    for (; index > 0; --index) {
        const std::size_t separator = pattern.find(';');
        if (separator == NOT_FOUND) return {};
        pattern.remove_prefix(separator + 1);
    }
    return pattern.substr(0, pattern.find(';'));
}

Decimal Rounded(Decimal number, const Layout& layout) {
    // Scaling precedes rounding, so that 0.1234 under "0.0%" becomes 12.34 and then 12.3.
    if (layout.isPercent) number.ScaleByPowerOfTen(2);
    if (layout.hasDigits) number.Round(layout.maxDecimals);
    return number;
}

void Write(std::string& out, const Decimal& number, const Layout& layout) {
    // The minus goes before the prefix, and a number that was rounded to zero loses it.
    if (number.isNegative && !number.IsZero()) out += '-';
    out += layout.prefix;
    if (!layout.hasDigits) return;

    for (int power = std::max(number.WholeDigits(), layout.minWholeDigits) - 1; power >= 0; --power) {
        out += number.DigitAt(power);
        if (layout.isGrouped && power > 0 && power % 3 == 0) out += ',';
    }
    // The number was rounded to the maximum before, so it cannot show more decimals than the
    // pattern allows; a "#" place stays out when its digit was a dropped zero.
    const int decimals = std::max(number.Decimals(), layout.minDecimals);
    if (decimals > 0) out += '.';
    for (int place = 1; place <= decimals; ++place) out += number.DigitAt(-place);
    out += layout.suffix;
}

void AppendGeneral(std::string& out, Decimal number) {
    const int exponent = number.Exponent();
    if (exponent >= SMALLEST_PLAIN_EXPONENT && exponent < number.precision) return Write(out, number, {});

    // 1.5E+20 is written as a mantissa, with the point moved behind its first digit, and then its
    // exponent, padded to two digits.
    number.ScaleByPowerOfTen(-exponent);
    Write(out, number, {});
    Write(out, Decimal(std::abs(exponent)), {.prefix = exponent < 0 ? "E-" : "E+", .minWholeDigits = 2});
}

void AppendCustom(std::string& out, Decimal number, std::string_view pattern) {
    const std::string_view positive = Section(pattern, 0);
    const std::string_view negative = Section(pattern, 1);
    const std::string_view zero = Section(pattern, 2);

    const bool sectionShowsSign = number.isNegative && !negative.empty();
    // The negative section brings its own sign; without this, Write would add a second one.
    if (sectionShowsSign) number.isNegative = false;

    const Layout layout = ParseSection(sectionShowsSign ? negative : positive);
    number = Rounded(number, layout);
    // Zero is judged after rounding: -0.004 under "+0.00;-0.00;0" ends up in the zero section and
    // gives "0".
    Write(out, number, number.IsZero() ? ParseSection(zero.empty() ? positive : zero) : layout);
}

void AppendDecimal(std::string& out, const Decimal& number, std::string_view pattern) {
    if (pattern.empty()) return AppendGeneral(out, number);
    if (const auto layout = ParseStandard(pattern)) return Write(out, Rounded(number, *layout), *layout);
    AppendCustom(out, number, pattern);
}

void AppendReal(std::string& out, double value, int precision, std::string_view pattern) {
    // These have no digits for Decimal to read, so they skip the pattern altogether.
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        AppendDecimal(out, Decimal(value, precision), pattern);
    }
}

}  // namespace

void Append(std::string& out, std::int64_t value, std::string_view pattern) {
    AppendDecimal(out, Decimal(value), pattern);
}

void Append(std::string& out, double value, std::string_view pattern) {
    AppendReal(out, value, DOUBLE_DIGITS, pattern);
}

void Append(std::string& out, float value, std::string_view pattern) {
    // Seven digits hide the noise of widening: 0.1f as a double is about 0.10000000149, and still
    // prints "0.1".
    AppendReal(out, value, FLOAT_DIGITS, pattern);
}

}  // namespace torvek::NumberFormat
