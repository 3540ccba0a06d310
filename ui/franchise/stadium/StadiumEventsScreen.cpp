/*
 * Lists the events that can be booked and books the one clicked. A click remembers the event, then
 * either books it straight away or opens a dialog for its name, whose confirm button ends in the
 * same booking method. Both paths read selectedEvent and the name field. An accepted booking
 * closes the screen.
 */
#include "ui/franchise/stadium/StadiumEventsScreen.h"

#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Require.h"
#include "ui/franchise/stadium/StadiumCells.h"

namespace torvek {

REGISTER_SCREEN(StadiumEventsScreen, "Stadium/StadiumEventsScreen");

std::string_view StadiumEventsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_STADIUM_EVENTS;
}

void StadiumEventsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void StadiumEventsScreen::UpdateUi() {
    Content.Clear();
    for (const StadiumEvent* event : StadiumOffice::ListEvents()) {
        auto& cell = Content.Add<StadiumEventCell>();
        cell.SetEvent(*event);
        cell.SetAffordable(event->Price <= stadium->Money);
        // The pointer is captured by value, so each cell keeps its own event; that event must live
        // as long as the cell.
        cell.onClick = [this, event] { OnEventClick(*event); };
    }
}

void StadiumEventsScreen::OnEventClick(const StadiumEvent& event) {
    // A price equal to the money passes, the same limit that SetAffordable got.
    if (event.Price > stadium->Money) return Refuse("stadium_new_event_error_money");
    // Must be set before OnValidateClick, which takes the event from this field.
    selectedEvent = &event;
    if (!event.IsCustomizable()) return OnValidateClick();

    CustomizeEventImage.SetSprite(StadiumEventCell::ImageOf(event));
    CustomizeEventName.SetText(event.Name);
    CustomizeEventHint.SetText(event.Help);
    CustomizeEventNamePlaceholder.SetText(event.fieldHint);
    // Emptied so that a name typed for another event does not carry over into this one.
    CustomizeEventNameField.SetText("");
    CustomizeDialog.Show();
}

void StadiumEventsScreen::OnValidateClick() {
    const StadiumEvent& event = Require(selectedEvent, "the event to book");
    if (!IsAccepted(StadiumOffice::BookEvent(*stadium, event, CustomizeEventNameField.Text()))) return;
    SendEvent(AnalyticsConstants::EVENT_STADIUM_EVENT_CREATION);
    // Read only after the booking was accepted, because this is the event just booked.
    ToastWithTranslation("stadium_new_event_success", stadium->UpcomingEvent->EventAttractionName);
    Finish();
}

}  // namespace torvek

#include "moc_StadiumEventsScreen.cpp"
