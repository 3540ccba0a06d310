#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How numbers are written for the user. The patterns:
//     (none)   the general form: 15 significant digits for a double, 7 for a float, "1E+15" and "1E-05" at the ends
//     0.00     "0" is a digit that always shows, "#" one that shows when needed: "00", ".000", "0.##"
//     #,0      a comma groups the thousands
//     0%       a percent sign multiplies by 100; any other text before or after the digits is kept
//     +0;-0;0  sections for positive numbers, negative numbers and zero
//     N0 F2 D3 grouped with so many decimals; plain with so many decimals; padded to so many digits
// Rounding is done on the decimal digits, halves away from zero: 2.675 gives "2.68", where printf gives "2.67".
namespace torvek::NumberFormat {

void Append(std::string& out, std::int64_t value, std::string_view pattern);
void Append(std::string& out, double value, std::string_view pattern);
void Append(std::string& out, float value, std::string_view pattern);

}  // namespace torvek::NumberFormat
