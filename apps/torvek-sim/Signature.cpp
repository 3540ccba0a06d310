/*
 * Writes the hash in lower case, padded with leading zeros.
 */
#include "apps/torvek-sim/Signature.h"

#include <fmt/format.h>

namespace torvek {

std::string Signature::Hex() const {
    return fmt::format("{:016x}", hash);
}

}  // namespace torvek
