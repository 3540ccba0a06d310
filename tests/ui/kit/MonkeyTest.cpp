/*
 * Lets the driver's monkey loose twice: in a running career, where it must get through 60 actions,
 * and under an overlay that stays up, where it must give up with an error.
 */
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {
namespace {

using Monkey = test::ScreenTest;

TEST_F(Monkey, PlaysOnAndStopsAtACoverThatNeverLifts) {
    game.Autoplay("day 1");
    EXPECT_THAT(game.RunMonkey(60), testing::HasSubstr("60 actions on"));

    game.Run("restart \n tap Continue \n tap MoreTab \n tap Settings");
    // The cast gives null if the property is missing or holds another type.
    auto* cover = qobject_cast<Overlay*>(game.Screens().CurrentScreen()->property("RestoringLayout").value<QObject*>());
    ASSERT_NE(cover, nullptr);
    cover->Show();
    game.Settle();
    EXPECT_THAT([&] { game.RunMonkey(20); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("There is no way out")));
}

}  // namespace
}  // namespace torvek
