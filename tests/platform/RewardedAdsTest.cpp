/*
 * Adds one listener twice and removes another from inside a callback, then shows an ad that fails
 * and lets the main loop deliver the result.
 */
#include <gmock/gmock.h>

#include "platform/MainLoop.h"
#include "platform/os/OsServices.h"

namespace torvek {
namespace {

struct Listener : IAdsListener {
    MOCK_METHOD(void, OnAdReady, (std::string_view), (override));
    MOCK_METHOD(void, OnAdError, (std::string_view), (override));
    MOCK_METHOD(void, OnAdStarted, (std::string_view), (override));
    MOCK_METHOD(void, OnAdFinished, (std::string_view, AdResult), (override));
};

TEST(RewardedAds, AListenerHearsOfAnAdOnceAndNeverAfterItsRemoval) {
    RewardedAds& ads = *OsServices::Instance().ads;
    // A strict mock fails on a call that was not expected, so a second notice or one to the
    // removed listener breaks the test.
    testing::StrictMock<Listener> addedTwice, removedMeanwhile;
    ads.AddListener(addedTwice);
    ads.AddListener(addedTwice);
    ads.AddListener(removedMeanwhile);
    EXPECT_CALL(addedTwice, OnAdFinished(RewardedAds::REWARDED_VIDEO, AdResult::Failed)).WillOnce([&] {
        ads.RemoveListener(removedMeanwhile);
    });

    ads.Show(RewardedAds::REWARDED_VIDEO);
    MainLoop::Settle();
}

}  // namespace
}  // namespace torvek
