#pragma once

#include <string_view>

namespace torvek::RegexUtilities {

// True for "name@domain.ending" with one "@", no blank, and a domain that has an ASCII form.
bool IsValidEmail(std::string_view email);

}  // namespace torvek::RegexUtilities
