/*
 * Keeps the throw and its message out of the Require template.
 */
#include "engine/core/util/Require.h"

#include <stdexcept>
#include <string>

namespace torvek {

void ThrowMissing(std::string_view what) {
    throw std::runtime_error("Missing " + std::string(what));
}

}  // namespace torvek
