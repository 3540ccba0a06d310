#pragma once

#include <string_view>
#include <vector>

namespace torvek {

enum class AdResult { Failed, Skipped, Finished };

class IAdsListener {
public:
    virtual void OnAdReady(std::string_view placementId) = 0;
    virtual void OnAdError(std::string_view message) = 0;
    virtual void OnAdStarted(std::string_view placementId) = 0;
    virtual void OnAdFinished(std::string_view placementId, AdResult result) = 0;

protected:
    virtual ~IAdsListener() = default;
};

// Videos that the user watches for a reward. An implementation shows them and tells the listeners, on the main thread.
class RewardedAds {
public:
    static constexpr std::string_view REWARDED_VIDEO = "rewardedVideo";

    virtual ~RewardedAds() = default;

    virtual void Initialize(std::string_view adId, bool isTestMode) = 0;
    virtual void Show(std::string_view placementId) = 0;

    // A listener that is added twice still hears of each ad once. It must be removed before it is destroyed, which it
    // may do from a callback.
    void AddListener(IAdsListener& listener);
    void RemoveListener(IAdsListener& listener);

protected:
    void NotifyReady(std::string_view placementId);
    void NotifyError(std::string_view message);
    void NotifyStarted(std::string_view placementId);
    void NotifyFinished(std::string_view placementId, AdResult result);

private:
    bool IsListening(const IAdsListener* listener) const;

    template <class... Arguments>
    void Notify(void (IAdsListener::*callback)(Arguments...), Arguments... arguments);

    std::vector<IAdsListener*> listeners;
};

}  // namespace torvek
