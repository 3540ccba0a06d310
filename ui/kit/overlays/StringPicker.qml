import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a GenericStringPickerPopup.
PopupCard {
    id: root

    required property var picker

    view: picker
    title: picker.Title.text
    padding: 4

    RowColumn {
        cells: root.picker.Content
        delegate: ListRow {
            id: row

            required property var cell
            required property int index

            objectName: "Choice" + index
            text: cell.Text.text
            onClicked: cell.OnClick()

            Paragraph { plain: row.text; font.pixelSize: 15; Layout.topMargin: 4; Layout.bottomMargin: 2 }
        }
    }

    footer: SecondaryButton { objectName: "CloseChoices"; key: "cancel"; onClicked: root.picker.OnNothingSelected() }
}
