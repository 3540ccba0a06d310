#include "engine/core/services/RegexUtilities.h"

#include <memory>
#include <optional>
#include <string>

#include <idn2.h>
#include <utf8proc.h>

namespace torvek::RegexUtilities {
namespace {

bool IsBlankOrControl(utf8proc_int32_t codePoint) {
    switch (utf8proc_category(codePoint)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
        case UTF8PROC_CATEGORY_CC: return true;
        default: return false;
    }
}

// Sound UTF-8 that is not empty and holds neither a blank nor an "@".
bool IsAddressPart(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        if (length <= 0 || codePoint == '@' || IsBlankOrControl(codePoint)) return false;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return true;
}

std::optional<std::string> ToAscii(const std::string& domain) {
    char* converted = nullptr;
    const int status = idn2_to_ascii_8z(domain.c_str(), &converted, IDN2_NONTRANSITIONAL);
    const std::unique_ptr<char, decltype(&idn2_free)> owner(converted, idn2_free);
    if (status != IDN2_OK) return std::nullopt;
    return converted;
}

// At least two labels, none of them empty; a point may end the name.
bool HasLabels(std::string_view domain) {
    const std::size_t firstPoint = domain.find('.');
    return firstPoint != domain.npos && firstPoint > 0 && firstPoint + 1 < domain.size() &&
           domain.find("..") == domain.npos;
}

}  // namespace

bool IsValidEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    if (at == email.npos) return false;
    const std::string domain(email.substr(at + 1));
    if (!IsAddressPart(email.substr(0, at)) || !IsAddressPart(domain)) return false;

    // Checked again, because the conversion turns look-alikes into real blanks, points and "@".
    const auto asciiDomain = ToAscii(domain);
    return asciiDomain && IsAddressPart(*asciiDomain) && HasLabels(*asciiDomain);
}

}  // namespace torvek::RegexUtilities
