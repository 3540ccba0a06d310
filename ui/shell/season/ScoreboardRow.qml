import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a ScoreboardCell as a card of its own.
Tappable {
    id: row

    required property var cell
    required property int index

    objectName: "Game" + index
    text: cell.Home.TeamName.text + " - " + cell.Visitor.TeamName.text
    fill: Theme.card
    radius: Theme.radius
    padding: 12
    rightPadding: Theme.margin
    Layout.fillWidth: true
    onClicked: cell.OnClick()

    contentItem: ColumnLayout {
        spacing: 8

        ScoreboardLine { side: row.cell.Home }
        ScoreboardLine { side: row.cell.Visitor }
    }
}
