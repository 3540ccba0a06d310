pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// The four rounds side by side; those still to be drawn are empty frames.
Item {
    id: root

    property RowsField rounds
    readonly property int gap: 12
    readonly property int titleHeight: 24
    readonly property int boxHeight: 46
    readonly property real boxWidth: (width - 3 * gap) / 4

    implicitHeight: titleHeight + 8 * (boxHeight + 6)
    Layout.fillWidth: true

    Repeater {
        model: root.rounds

        Item {
            id: round

            required property var cell
            required property int index
            readonly property real pitch: (root.boxHeight + 6) * (1 << index)

            function topOf(series) { return root.titleHeight + pitch * (series + 0.5) - root.boxHeight / 2 }

            x: index * (root.boxWidth + root.gap)

            Overline { field: round.cell.RoundTitle; width: root.boxWidth; font.pixelSize: 10; font.letterSpacing: 0.2; horizontalAlignment: Text.AlignHCenter }
            Repeater {
                model: 8 >> round.index

                Rectangle {
                    id: frame

                    required property int index

                    y: round.topOf(index)
                    width: root.boxWidth
                    height: root.boxHeight
                    radius: 8
                    color: round.cell.Series.count > 0 ? Theme.card : "transparent"
                    border.color: Theme.line

                    // The fork that joins the two series before this one.
                    Item {
                        visible: round.index > 0
                        x: -root.gap
                        y: (frame.height - height) / 2
                        height: round.pitch / 2

                        Divider { width: root.gap / 2 }
                        Divider { y: parent.height - 1; width: root.gap / 2 }
                        Divider { x: root.gap / 2; width: 1; height: parent.height }
                        Divider { x: root.gap / 2; y: parent.height / 2; width: root.gap / 2 }
                    }
                }
            }
            Repeater {
                model: round.cell.Series

                ColumnLayout {
                    id: series

                    required property var cell
                    required property int index

                    x: 5
                    y: round.topOf(index) + 4
                    width: root.boxWidth - 11
                    spacing: 4

                    ScoreboardLine { side: series.cell.Home; isSmall: true }
                    ScoreboardLine { side: series.cell.Visitor; isSmall: true }
                }
            }
        }
    }
}
