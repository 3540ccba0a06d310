/*
 * Draws random tickets and hashes secrets with libsodium, handing both back as plain text. Each
 * public function first makes sure that the library has started, so callers need no set-up call of
 * their own.
 */
#include "server/Secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace torvek::Secrets {
namespace {

constexpr std::size_t TICKET_BYTES = 32;

void RequireSodium() {
    // A static local is set once, even with several threads arriving together. sodium_init gives 1
    // when it has already run, hence the test for 0 or more.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("The cryptography library cannot start");
}

}  // namespace

std::string NewTicket() {
    RequireSodium();
    std::array<unsigned char, TICKET_BYTES> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // The encoded length counts a closing NUL, 44 for 32 bytes, which is cut off here.
    text.resize(text.find('\0'));
    sodium_memzero(bytes.data(), bytes.size());
    return text;
}

std::string Hash(std::string_view secret) {
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    // One more than two digits a byte, for the NUL that sodium_bin2hex writes and pop_back
    // removes.
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

}  // namespace torvek::Secrets
