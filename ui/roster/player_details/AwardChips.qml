pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws AwardChipCells, as many to a line as fit.
Flow {
    id: root

    property RowsField cells
    property string glyph: "emoji_events"
    property color tone: Theme.gold

    spacing: 6
    Layout.fillWidth: true

    Repeater {
        model: root.cells

        Chip {
            required property var cell

            field: cell.AwardTitle
            glyph: root.glyph
            tone: root.tone
            implicitHeight: 30
        }
    }
}
