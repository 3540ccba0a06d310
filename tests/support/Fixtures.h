#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Every test starts in a freshly reset process, on the fake clock and with an empty data folder of its own (set it
// again after a ResetProcess), and fails if an error is logged that it did not take.
namespace torvek::test {

inline constexpr std::chrono::milliseconds START_TIME{1'767'873'600'000};  // Thursday 2026-01-08, noon UTC

// The errors logged since the last call. Taking them marks them as expected.
std::vector<std::string> TakeLoggedErrors();

// A file kept with the tests, by its path below tests/.
std::filesystem::path FixturePath(std::string_view path);

// An empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

}  // namespace torvek::test
