/*
 * Runs the GoogleTest suite with a listener that starts each test on the same fake time, the same
 * random seed and a new data folder. Failures that the log reports gather in one list under a
 * mutex, and those still there when a test ends fail it.
 */
#include <mutex>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Entropy.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

constexpr std::uint64_t SEED = 1;

std::mutex errorsMutex;
std::vector<std::string> loggedErrors;

class FreshProcess : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Clock::UseFake(START_TIME);
        Entropy::Seed(SEED);
        DataFolder::Set(dataFolder.emplace().path);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The process is reset while its folder still exists. The errors are taken last, so one
        // logged during the reset counts too.
        ResetProcess();
        dataFolder.reset();
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "Logged error: " << error;
    }

    std::optional<TemporaryFolder> dataFolder;
    Log::Observer observer{[](const Log::Entry& entry) {
        const std::lock_guard lock(errorsMutex);
        if (entry.IsFailure()) loggedErrors.emplace_back(entry.text);
    }};
};

}  // namespace

// Empties the list, so a test that expects an error can call this and still pass.
std::vector<std::string> TakeLoggedErrors() {
    const std::lock_guard lock(errorsMutex);
    return std::exchange(loggedErrors, {});
}

}  // namespace torvek::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    torvek::Log::SetPrinting(false);
    testing::UnitTest::GetInstance()->listeners().Append(new torvek::test::FreshProcess);
    return RUN_ALL_TESTS();
}
