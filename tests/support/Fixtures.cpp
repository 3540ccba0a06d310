/*
 * Finds files kept with the tests, and makes temporary folders that are removed with their owner.
 */
#include "tests/support/Fixtures.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/MainLoop.h"

namespace torvek::test {
namespace {

std::filesystem::path MakeFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards holds
    // the folder's real path.
    std::string pattern = std::filesystem::temp_directory_path() / "torvek-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

}  // namespace

std::filesystem::path FixturePath(std::string_view path) {
    return std::filesystem::path(TORVEK_TESTS_FOLDER) / path;
}

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    MainLoop::Settle();  // a save may still be on its way here
    std::error_code ignored;
    // This overload reports through the error code, as a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace torvek::test
