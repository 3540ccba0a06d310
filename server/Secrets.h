#pragma once

#include <string>
#include <string_view>

// What must not be guessed: session tickets, upload tokens and the ids of item instances. Only their hashes are kept,
// so that a copy of the database opens no account.
namespace torvek::Secrets {

// 32 random bytes from the operating system, as 43 letters, digits, "-" and "_".
std::string NewTicket();

// The BLAKE2b hash of a secret, in hexadecimal. The same secret always gives the same hash.
std::string Hash(std::string_view secret);

}  // namespace torvek::Secrets
