#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

// The door of the multiplayer mode: creates the account and uploads the coach team on the first visit, and forwards
// to the hub on every later one.
class MpLoginScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Group, JoinButton);
    VIEW(MpLoadingCover, LoadingLayout);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnJoinClick();

private:
    void OnLoginError();
    void HideLoading();
};

}  // namespace torvek
