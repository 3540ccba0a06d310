/*
 * Declares a screen with rows of content and a details overlay for a single topic, which holds a
 * title and a text and is hidden again by the close click.
 */
#pragma once

#include "engine/core/model/HelpMessages.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// The game's rules, topic by topic.
class HelpScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(Overlay, DetailsLayout);
    VIEW(Label, DetailsTitle);
    VIEW(Label, DetailsText);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnCloseDetailsClick() { DetailsLayout.Hide(); }

private:
    void OpenTopic(const HelpMessage& topic);
};

}  // namespace torvek
