/*
 * Declares the screen that lists events and books one. The Customize views belong to the dialog
 * for events that take a name of their own.
 */
#pragma once

#include "ui/franchise/stadium/StadiumBaseScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Books a show for the next home game.
class StadiumEventsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(GameBottomSheet, CustomizeDialog);
    VIEW(Picture, CustomizeEventImage);
    VIEW(Label, CustomizeEventName);
    VIEW(Label, CustomizeEventHint);
    VIEW(Label, CustomizeEventNamePlaceholder);
    VIEW(Input, CustomizeEventNameField);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnValidateClick();

private:
    void UpdateUi();
    void OnEventClick(const StadiumEvent& event);

    // Null until a row is clicked; not owned, so the event must outlive the choice.
    const StadiumEvent* selectedEvent = nullptr;
};

}  // namespace torvek
