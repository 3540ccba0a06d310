#pragma once

#include <string_view>

#include "platform/os/RewardedAds.h"
#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

// A multiplayer screen that pays energy for a watched ad: the hub ranked energy, the tournament contest energy. It
// hears the ad service from its first showing until it leaves the stack.
class MpEnergyAdScreen : public AbstractMpScreen, public IAdsListener {
    Q_OBJECT

public:
    Q_INVOKABLE ACTS void OnAdWatchClick();

    void OnRemoved() override;
    void OnAdReady(std::string_view) override {}
    void OnAdError(std::string_view message) override;
    void OnAdStarted(std::string_view placementId) override;
    void OnAdFinished(std::string_view placementId, AdResult result) override;

protected:
    void ListenToAds();  // once, however often it is called

    virtual std::string_view AdProduct() const = 0;
    virtual bool HearsFinishedAds() { return true; }
    // The server has paid and the account is read again: the screen clears its offer and says so.
    virtual void OnAdEnergyGranted() = 0;

private:
    void GrantAdReward();

    bool isListeningToAds = false;
};

}  // namespace torvek
