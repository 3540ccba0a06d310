/*
 * Keeps the listeners in the order they were added and passes each ad event to them through
 * Notify, which the protected methods call with the matching callback. The list holds plain
 * pointers and has no lock.
 */
#include "platform/os/RewardedAds.h"

#include <algorithm>

namespace torvek {

void RewardedAds::AddListener(IAdsListener& listener) {
    if (!IsListening(&listener)) listeners.push_back(&listener);
}

void RewardedAds::RemoveListener(IAdsListener& listener) {
    std::erase(listeners, &listener);
}

bool RewardedAds::IsListening(const IAdsListener* listener) const {
    return std::ranges::find(listeners, listener) != listeners.end();
}

template <class... Arguments>
void RewardedAds::Notify(void (IAdsListener::*callback)(Arguments...), Arguments... arguments) {
    const std::vector<IAdsListener*> audience = listeners;  // a callback may add or remove listeners
    for (IAdsListener* listener : audience) {
        // Checked again just before each call, since an earlier callback may have removed this
        // listener and destroyed it. If A removes B, B is skipped; a listener added meanwhile
        // hears from the next event on.
        if (IsListening(listener)) (listener->*callback)(arguments...);
    }
}

void RewardedAds::NotifyReady(std::string_view placementId) {
    Notify(&IAdsListener::OnAdReady, placementId);
}

void RewardedAds::NotifyError(std::string_view message) {
    Notify(&IAdsListener::OnAdError, message);
}

void RewardedAds::NotifyStarted(std::string_view placementId) {
    Notify(&IAdsListener::OnAdStarted, placementId);
}

void RewardedAds::NotifyFinished(std::string_view placementId, AdResult result) {
    Notify(&IAdsListener::OnAdFinished, placementId, result);
}

}  // namespace torvek
