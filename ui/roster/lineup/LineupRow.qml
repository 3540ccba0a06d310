import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a LineupCell. The row is named "<prefix><index>", and its buttons add "Swap" and "Clear" to that, its mark
// of a waiting offer "Offer".
ListRow {
    id: row

    required property var cell
    required property int index
    property string prefix: "Player"

    objectName: prefix + index
    text: cell.OfferMark.visible ? cell.PlayerName.text + ", " + cell.OfferMark.text : cell.PlayerName.text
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
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        Layout.leftMargin: 2

        Strong { field: row.cell.PlayerName; Layout.fillWidth: true }
        RowLayout {
            spacing: 6
            Layout.fillWidth: true

            Caption { field: row.cell.PlayerDetail; visible: plain !== "" && field.visible; Layout.fillWidth: !offer.visible }
            // A contract of ours that waits for his answer.
            Caption {
                id: offer

                objectName: row.objectName + "Offer"
                field: row.cell.OfferMark
                visible: field.visible
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
        }
    }
    Row {
        spacing: 3

        LineupStat { field: row.cell.Shooting }
        LineupStat { field: row.cell.Threes }
        LineupStat { field: row.cell.Rebounds }
        LineupStat { field: row.cell.Passing }
        LineupStat { field: row.cell.Defense }
    }
}
