pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a GameSummaryCard: two bars a statistic, growing outwards, the longer one in its team's colour.
Card {
    id: root

    required property var card
    property color homeTone
    property color visitorTone

    field: card
    key: "box_score_totals"
    opacity: visible ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.mediumTime; easing.type: Theme.showEase } }

    RowColumn {
        cells: root.card.Content
        spacing: 18
        delegate: ColumnLayout {
            id: row

            required property var cell
            required property int index
            readonly property real lead: cell.HomeShare.fraction - cell.VisitorShare.fraction

            spacing: 6

            RowLayout {
                Figure { objectName: "HomeTotal" + row.index; field: row.cell.HomeValueLabel; column: 48; tone: row.lead < 0 ? Theme.muted : Theme.text; horizontalAlignment: Text.AlignLeft; font.pixelSize: 15 }
                Body { field: row.cell.StatsLabel; tone: Theme.muted; font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter }
                Figure { objectName: "VisitorTotal" + row.index; field: row.cell.VisitorValueLabel; column: 48; tone: row.lead > 0 ? Theme.muted : Theme.text; font.pixelSize: 15 }
            }
            RowLayout {
                spacing: 4

                Bar { field: row.cell.HomeShare; tone: row.lead < 0 ? Theme.disabled : root.homeTone; rotation: 180 }
                Bar { field: row.cell.VisitorShare; tone: row.lead > 0 ? Theme.disabled : root.visitorTone }
            }
        }
    }
}
