/*
 * Returns the TORVEK_VERSION macro, which the build must define.
 */
#include "ui/kit/AppVersion.h"

namespace torvek {

std::string AppVersion() {
    return TORVEK_VERSION;
}

}  // namespace torvek
