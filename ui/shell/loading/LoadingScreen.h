#pragma once

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// The loading scene: shows a message while the career is read and backed up, then starts the game scene.
class LoadingScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, LoadingText);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
};

}  // namespace torvek
