#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/SideBySide.h"

namespace torvek {
namespace {

// A flush that fails must not pass for done, nor keep the others from being done: the caller puts nothing in place
// unless all have reached the disk.
TEST(SideBySide, DoesEveryPieceOnceAndThrowsTheFirstFailureOnceAllAreDone) {
    for (const std::size_t threads : {1, 4, 64}) {
        std::mutex mutex;
        std::vector<int> done(20, 0);
        const auto work = [&](std::size_t i) {
            {
                const std::lock_guard lock(mutex);
                ++done[i];
            }
            if (i == 7 || i == 3) throw std::runtime_error("piece " + std::to_string(i));
        };
        EXPECT_THAT([&] { SideBySide(done.size(), threads, work); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("piece 3")))
            << threads;
        EXPECT_THAT(done, testing::Each(1)) << threads;
    }
    SideBySide(0, 4, [](std::size_t) { FAIL() << "there is nothing to do"; });
}

}  // namespace
}  // namespace torvek
