/*
 * Tests the online screens' plain helpers: the text for remaining time, the colour of a league
 * level, and the filter that turns names sent by other users into shipped art. Each is a static
 * call with fixed inputs, so neither a server nor a screen is involved.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "online/remote/RemoteArt.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {
namespace {

using namespace std::chrono_literals;

std::int64_t Ms(std::chrono::milliseconds span) {
    return span.count();
}

TEST(MpRemainingTime, ShowsDaysFromOneDayAndStopsAtZero) {
    // Days appear only from 24 hours on: 25 hours give "1d 01:00:00", one second under a day gives
    // "23:59:59". Parts of a second are dropped, and a time already past reads as zero.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {Ms(25h), "1d 01:00:00"},
        {Ms(59min), "00:59:00"},
        {Ms(24h + 5s), "1d 00:00:05"},
        {Ms(24h - 1s), "23:59:59"},
        {Ms(3h + 4min + 5s), "03:04:05"},
        {Ms(2 * 24h + 999ms), "2d 00:00:00"},
        {0, "00:00:00"},
        {-Ms(90min), "00:00:00"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(AbstractMpScreen::FormatRemaining(left), text) << left;
}

TEST(MpLeagueColor, AnyLevelButTheFourUpperLeaguesIsTheRookieLeague) {
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(0), ColorUtils::LeagueRookieColor);
    // Levels outside the range, on either side, get the colour of level 0.
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(7), ColorUtils::LeagueRookieColor);
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(-1), ColorUtils::LeagueRookieColor);
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(3), ColorUtils::LeagueGoldColor);
}

TEST(RemoteArt, OtherUsersTextsNeverLeaveTheShippedArt) {
    const std::string defaultLogo = RemoteArt::Logo("");
    EXPECT_EQ(RemoteArt::Logo("Anchors"), "anchors");
    EXPECT_EQ(RemoteArt::Logo("Foxes"), "foxes");
    // A path, an encoded path, an unknown name and even a real name with its extension all end at
    // the default logo.
    for (const char* logo : {"../../etc/passwd", "anchors/../foxes", "no_such_logo", "anchors.svg", "%2e%2e"}) {
        EXPECT_EQ(RemoteArt::Logo(logo), defaultLogo) << logo;
    }
    EXPECT_EQ(RemoteArt::City("Atlanta"), "Atlanta");
    EXPECT_EQ(RemoteArt::City("../cities/atlanta"), RemoteArt::City(""));
    // The digits arrive without the hash sign, which is added; anything that is no colour gives
    // the same result as empty text.
    EXPECT_EQ(RemoteArt::Color("7a5cf0"), "#7a5cf0");
    EXPECT_EQ(RemoteArt::Color("red; background: url(x)"), RemoteArt::Color(""));
}

}  // namespace
}  // namespace torvek
