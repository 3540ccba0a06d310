import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a StatsHeader above LineupRows of the same width, with a section's title on the left.
RowLayout {
    id: root

    required property var header
    property string key
    property string title: Tr.of(key)

    Layout.fillWidth: true
    Layout.fillHeight: false

    Overline { plain: root.title; leftPadding: 4 }
    Row {
        spacing: 3
        rightPadding: 10

        Repeater {
            model: root.header.StatsHeaderLabels

            Overline {
                required property var cell

                field: cell
                width: 31
                font.pixelSize: 10
                font.letterSpacing: 0.3
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
