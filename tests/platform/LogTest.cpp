#include <gmock/gmock.h>

#include "platform/Log.h"

namespace torvek {
namespace {

// A line that quotes a server's or a file's text prints no control character raw; observers see it as it was written.
TEST(Log, PrintsControlCharactersAsEscapes) {
    std::string observed;
    const Log::Observer observer([&](const Log::Entry& entry) { observed = entry.text; });
    const std::string line = "The server said: ring\a \x1b[2J\x7f \xC2\x9B and Šarić\n\tnext";
    Log::SetPrinting(true);
    testing::internal::CaptureStderr();
    Log::Write(Log::Kind::Message, line);
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::SetPrinting(false);

    EXPECT_EQ(printed, "The server said: ring\\x07 \\x1B[2J\\x7F \\x9B and Šarić\n\tnext\n");
    EXPECT_EQ(observed, line);
}

}  // namespace
}  // namespace torvek
