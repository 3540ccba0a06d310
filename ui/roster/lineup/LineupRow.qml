import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a LineupCell. The row is named "<prefix><index>", and its buttons add "Swap" and "Clear" to that.
ListRow {
    id: row

    required property var cell
    required property int index
    property string prefix: "Player"

    objectName: prefix + index
    text: cell.PlayerName.text
    leftPadding: 8
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    spacing: 4
    onClicked: cell.OnClick()

    Item {
        implicitWidth: Theme.tapSize
        implicitHeight: Theme.tapSize

        Badge { anchors.centerIn: parent; field: row.cell.PlayerPositionLabel }
        Tappable {
            id: action

            readonly property bool swaps: row.cell.SwapButton.visible

            objectName: row.objectName + (swaps ? "Swap" : "Clear")
            text: Tr.of(swaps ? "lineup_swap" : "lineup_remove")
            visible: swaps || row.cell.ClearButton.visible
            radius: 22
            onClicked: swaps ? row.cell.OnSwapClick() : row.cell.OnClearClick()

            Rectangle {
                x: 27
                y: 27
                width: 16
                height: 16
                radius: 8
                color: action.swaps ? Theme.accent : Theme.red

                Icon { anchors.centerIn: parent; name: action.swaps ? "swap_vert" : "close"; size: 13; color: Theme.textOn(action.swaps ? Theme.accent : Theme.red) }
            }
        }
    }
    TwoLines { name: row.cell.PlayerName; detail: row.cell.PlayerDetail; Layout.leftMargin: 2 }
    Row {
        spacing: 3

        LineupStat { field: row.cell.Shooting }
        LineupStat { field: row.cell.Threes }
        LineupStat { field: row.cell.Rebounds }
        LineupStat { field: row.cell.Passing }
        LineupStat { field: row.cell.Defense }
    }
}
