#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The small pieces of text that both online protocols put on the wire.
namespace torvek::wire {

using Form = std::vector<std::pair<std::string, std::string>>;

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX", so that a value keeps its "+",
// "&", "/" and spaces through a path segment, a query or a form.
std::string EncodeComponent(std::string_view text);

// The reverse; a "+" stays a "+". Throws std::invalid_argument on a "%" without two hexadecimal digits.
std::string DecodeComponent(std::string_view text);

// "name=value&name=value", each side encoded as above.
std::string EncodeForm(const Form& form);

// 1 / score with up to 15 significant digits, in no locale: 100 is "0.01", 4 is "0.25", and no points is "Infinity".
std::string Reciprocal(int score);

// The score that Reciprocal wrote, or -1 when the text is no such number.
int ScoreOfReciprocal(std::string_view text);

// A root address as the paths expect it, with its closing slash: a setting may leave it out.
std::string WithClosingSlash(std::string address);

// An address with its query cut off, which is what a log may show.
std::string_view WithoutQuery(std::string_view address);

}  // namespace torvek::wire
