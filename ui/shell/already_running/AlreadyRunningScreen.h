#pragma once

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// The only screen of a copy that found its data folder in use by another: it reads and writes nothing, and leaves.
class AlreadyRunningScreen : public AbstractScreen {
    Q_OBJECT

public:
    void OnNavigateTo(INavigationArgs, bool) override {}
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
    void OnBackKey() override { OnCloseClick(); }

    Q_INVOKABLE void OnCloseClick();
};

}  // namespace torvek
