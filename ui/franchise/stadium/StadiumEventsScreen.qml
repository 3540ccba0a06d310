import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "stadium_new_event"
    actions: StadiumBudget { field: page.screen.MoneyCellLabel; Layout.rightMargin: 10 }

    Hint { key: "stadium_events_list_hint"; Layout.margins: Theme.margin; Layout.topMargin: 0; Layout.bottomMargin: Theme.gap }
    StadiumOfferList { rows: page.screen.Content; emptyKey: "stadium_events_empty"; emptyGlyph: "event" }

    overlays: BottomSheet {
        view: page.screen.CustomizeDialog
        spacing: Theme.margin

        RowLayout {
            spacing: Theme.gap

            Art { field: page.screen.CustomizeEventImage; size: 64 }
            ColumnLayout {
                spacing: 3

                Heading { field: page.screen.CustomizeEventName }
                Hint { field: page.screen.CustomizeEventHint }
            }
        }
        TextBox {
            objectName: "Attraction"
            field: page.screen.CustomizeEventNameField
            placeholderText: page.screen.CustomizeEventNamePlaceholder.text
            maximumLength: 64
        }

        footer: PrimaryButton { objectName: "BookEvent"; key: "stadium_book_event"; onClicked: page.screen.OnValidateClick() }
    }
}
