import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a FranchiseCell: its badge, its name in its colour, and its place and points.
ListRow {
    id: root

    required property var cell

    text: cell.Name.text
    onClicked: cell.OnClick()

    Art { field: root.cell.Logo; size: 40 }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        ClubName { field: root.cell.Name; tone: root.cell.Name.hasColor ? Theme.legible(root.cell.Name.color) : Theme.text }
        Caption { field: root.cell.Points }
    }
    Icon { name: "chevron_right"; size: 20; color: Theme.muted }
}
