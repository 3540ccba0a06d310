pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a TradeSideView. Everything in it is named after the card.
ListCard {
    id: root

    required property var side
    property bool canChange: false

    signal change
    signal addPlayer
    signal addPick

    ListRow {
        objectName: root.objectName + "Team"
        text: root.side.OfferTitle.text
        enabled: root.canChange
        opacity: 1
        topPadding: 14
        onClicked: root.change()

        Art { field: root.side.TeamLogo; size: 44 }
        ColumnLayout {
            spacing: 2
            Strong { field: root.side.OfferTitle; font.pixelSize: 15; wrapMode: Text.Wrap }
            Caption { field: root.side.Payroll }
        }
        Icon { visible: root.canChange; name: "unfold_more"; color: Theme.muted }
    }
    LineupHeader { visible: root.side.PlayersLayout.count > 0; header: root.side.Header }
    RowColumn { cells: root.side.PlayersLayout; delegate: LineupRow { prefix: root.objectName + "Player" } }
    RowColumn {
        cells: root.side.Picks
        delegate: RowLayout {
            id: pick

            required property var cell
            required property int index

            spacing: 11
            Layout.leftMargin: 13
            Layout.rightMargin: 6

            IconTile { name: "school"; size: 34; radius: 17 }
            Strong { field: pick.cell.Text }
            IconButton { objectName: root.objectName + "Pick" + pick.index + "Clear"; glyph: "close"; key: "lineup_remove"; tone: Theme.muted; onClicked: pick.cell.OnClick() }
        }
    }
    RowLayout {
        spacing: 8
        Layout.margins: 12
        Layout.topMargin: 6

        SecondaryButton { objectName: root.objectName + "AddPlayer"; field: root.side.AddPlayerButton; glyph: "add"; key: "trade_add_player"; implicitHeight: Theme.tapSize; Layout.preferredWidth: 1; onClicked: root.addPlayer() }
        SecondaryButton { objectName: root.objectName + "AddPick"; glyph: "add"; key: "trade_add_draft_pick"; implicitHeight: Theme.tapSize; Layout.preferredWidth: 1; onClicked: root.addPick() }
    }
}
