/*
 * Checks the progress kept in player profiles: daily bonuses, the rival's level, unlocked logos,
 * saga maps and the weekly battle pass. Games are fed in one at a time and days pass by moving the
 * fake clock, so each limit can be met exactly.
 */
#include <gmock/gmock.h>

#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/TeamData.h"
#include "platform/Clock.h"

namespace torvek {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Each character is one game: W is a win and anything else a loss.
void PlaySeries(SagaProgression& saga, std::string_view results, bool isBestofSeven, bool isLastLevel) {
    for (const char result : results) saga.OnGamePlayed(result == 'W', isBestofSeven, isLastLevel);
}

TEST(PlayerProfile, TheDailyBonusComesAfterAFullDayInCyclesOfTen) {
    PlayerProfile profile;
    for (int day = 1; day <= 10; ++day) {
        EXPECT_TRUE(profile.HasNewDailyBonus());
        // Returns true only when the tenth bonus closes the cycle, after which the day counter is
        // back at 0.
        EXPECT_EQ(profile.UpdateDailyChallengeTime(), day == 10);
        Clock::Advance(24h);
        // Exactly 24 hours is still too early; one millisecond more makes the bonus available.
        EXPECT_FALSE(profile.HasNewDailyBonus());
        Clock::Advance(1ms);
    }
    EXPECT_EQ(profile.CurrentDailyBonusDay, 0);
}

TEST(PlayerProfile, TheRivalLevelsUpByWinning) {
    PlayerProfile profile;
    // The reputation has a floor of 0, so losing 50 leaves it there.
    EXPECT_FALSE(profile.OnVoskarGamePlayed(-50, false, true));
    EXPECT_EQ(profile.voskarReputation, 0);

    // The sixth of these wins completes a level, as does the third win with the last flag set. Two
    // level-ups ending at 3 mean that the rival starts at 1.
    for (int win = 1; win <= 6; ++win) EXPECT_EQ(profile.OnVoskarGamePlayed(1, true, false), win == 6);
    for (int win = 1; win <= 3; ++win) EXPECT_EQ(profile.OnVoskarGamePlayed(1, true, true), win == 3);
    EXPECT_EQ(profile.voskarLevel, 3);
    EXPECT_EQ(profile.voskarXp, 0);
}

TEST(PlayerProfile, ALogoIsUnlockedOnce) {
    PlayerProfile profile;
    const TeamName otters{.name = "Otters"};
    profile.UnlockLogo(otters);
    profile.UnlockLogo(otters);
    EXPECT_THAT(profile.ListUnlockedLogos, ElementsAre("Otters"));
}

TEST(SagaProgression, ALostSeriesEndsTheRunButTheBestStarsStay) {
    SagaProgression saga;
    // Stars depend on the losses in a won series: 3-2 gives 1 star and 3-0 gives 3. The 3-1 of the
    // last run does not lower the 3 already earned.
    const std::pair<const char*, int> runs[] = {{"WWLLW", 1}, {"WWW", 3}, {"WLWW", 3}};
    for (const auto& [firstSeries, bestStars] : runs) {
        saga.StartMap(0);
        PlaySeries(saga, firstSeries, false, false);
        EXPECT_EQ(saga.CurrentSagaMapLevelId, 1);
        // A third loss decides the series and resets map, level and progression, but not the
        // stars.
        PlaySeries(saga, "LWLL", false, true);
        EXPECT_EQ(saga.ToString(), "Current map: -1 and level -1 with progression 0");
        EXPECT_THAT(saga.MapSagaIdAndStars.at(0), ElementsAre(bestStars));
    }
}

TEST(SagaProgression, BeatingTheBossUnlocksTheNextMapForGood) {
    SagaProgression saga;
    // The later map is beaten first, so progression reaches 3 at once and must not fall back when
    // map 0 is beaten.
    for (const int map : {2, 0}) {
        saga.StartMap(map);
        // A best of seven needs four wins, so after three the saga is still on this map.
        PlaySeries(saga, "WWW", true, true);
        EXPECT_EQ(saga.CurrentSagaMapId, map);
        PlaySeries(saga, "W", true, true);
        EXPECT_EQ(saga.CurrentSagaMapId, SagaProgression::NONE);
        EXPECT_EQ(saga.CurrentSagaMapProgression, 3);
        EXPECT_THAT(saga.MapSagaIdAndStars.at(map), ElementsAre(3));
    }
}

TEST(BattlePassProgression, ClaimsLastForTheirWeek) {
    BattlePassProgression pass;
    pass.CheckCurrentWeek(12);
    pass.OnRewardClaimed(0, true);
    pass.CheckCurrentWeek(12);
    // Premium and free claims are counted apart. Level 0 is a real claim, and -1 means none.
    EXPECT_EQ(pass.LastClaimedPremiumRewardLevel, 0);
    EXPECT_EQ(pass.LastClaimedFreeRewardLevel, -1);

    Clock::Advance(7 * 24h);
    pass.CheckCurrentWeek(13);
    EXPECT_EQ(pass.CurrentWeek, 13);
    EXPECT_EQ(pass.LastClaimedPremiumRewardLevel, -1);
}

// The server's week is taken at most once a calendar week, whatever it says in between; the calendar turns on Monday
// 00:00 UTC, so a week taken on Sunday night may move on a minute later.
TEST(BattlePassProgression, TheServersWeekMovesOnOnlyAsTheCalendarDoes) {
    BattlePassProgression pass;  // the fake clock starts on a Thursday, at noon
    pass.CheckCurrentWeek(12);
    pass.OnRewardClaimed(3, false);
    // Five steps of 12 hours lead from Thursday noon to Sunday 00:00, all in one calendar week, so
    // neither higher nor lower numbers are taken.
    for (const int week : {13, 14, 11, 12, 400}) {
        Clock::Advance(12h);
        pass.CheckCurrentWeek(week);
        EXPECT_EQ(pass.CurrentWeek, 12) << week;
        EXPECT_EQ(pass.LastClaimedFreeRewardLevel, 3) << week;
    }
    Clock::Advance(23h + 59min);  // Sunday 23:59
    pass.CheckCurrentWeek(13);
    EXPECT_EQ(pass.CurrentWeek, 12);
    Clock::Advance(1min);
    pass.CheckCurrentWeek(13);
    EXPECT_EQ(pass.CurrentWeek, 13);
    EXPECT_EQ(pass.LastClaimedFreeRewardLevel, -1);
    pass.OnRewardClaimed(0, false);
    // Week 13 was taken this same Monday, so 14 is ignored and the new claim stays.
    pass.CheckCurrentWeek(14);
    EXPECT_EQ(pass.LastClaimedFreeRewardLevel, 0);

    // A profile saved before the moment was kept takes the server's week once, and then holds it.
    BattlePassProgression older;
    // A week is set without the moment it was taken, as in such a profile.
    older.CurrentWeek = 12;
    older.LastClaimedFreeRewardLevel = 2;
    older.CheckCurrentWeek(13);
    EXPECT_EQ(older.LastClaimedFreeRewardLevel, -1);
    older.OnRewardClaimed(0, false);
    older.CheckCurrentWeek(14);
    EXPECT_EQ(older.CurrentWeek, 13);
    EXPECT_EQ(older.LastClaimedFreeRewardLevel, 0);
}

}  // namespace
}  // namespace torvek
