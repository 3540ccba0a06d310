import QtQuick
import Torvek

// Draws a TeamPickerPopup.
PopupCard {
    id: root

    required property var picker

    view: picker
    key: "kit_pick_team"
    padding: 4

    RowColumn {
        cells: root.visible ? root.picker.Content : null
        delegate: ListRow {
            id: row

            required property var cell
            required property int index

            objectName: "Team" + index
            text: cell.TeamName.text
            onClicked: cell.OnClick()

            Rectangle { implicitWidth: 4; implicitHeight: 32; radius: 2; color: row.cell.TeamBackground.color }
            Art { field: row.cell.TeamLogo; size: 36 }
            TwoLines { name: row.cell.TeamName; detail: row.cell.TeamPayroll }
        }
    }

    footer: SecondaryButton { objectName: "CloseTeams"; key: "cancel"; onClicked: root.view.Hide() }
}
