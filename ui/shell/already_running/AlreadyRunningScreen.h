#pragma once

#include <string>

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// The only screen of a copy that cannot have its data folder to itself, most often because another copy holds it:
// it reads and writes nothing, says why, and leaves.
class AlreadyRunningScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Label, Text);

    // What the lock said, before the screen is shown; nothing or the lock's "busy" is another copy.
    static void SetRefusal(std::string refusal);

    void OnNavigateTo(INavigationArgs, bool) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
    void OnBackKey() override { OnCloseClick(); }

    Q_INVOKABLE void OnCloseClick();
};

}  // namespace torvek
