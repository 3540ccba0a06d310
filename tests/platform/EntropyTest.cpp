#include <gtest/gtest.h>

#include "platform/Entropy.h"

namespace torvek {
namespace {

TEST(Entropy, ALentGeneratorGivesTheDiceBackAsTheyWere) {
    Entropy::Seed(42);
    const std::uint32_t first = Entropy::Next();
    const std::uint32_t second = Entropy::Next();

    Entropy::Seed(42);
    EXPECT_EQ(Entropy::Next(), first);
    std::uint32_t lentDraw = 0;
    {
        const Entropy::Lent lent(7);
        lentDraw = Entropy::Next();
        {
            const Entropy::Lent again(7);
            EXPECT_EQ(Entropy::Next(), lentDraw) << "a lent generator starts from its own seed";
        }
        Entropy::Next();
    }
    EXPECT_EQ(Entropy::Next(), second) << "the draws made while it was lent are not the career's";
}

}  // namespace
}  // namespace torvek
