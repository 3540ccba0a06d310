import QtQuick
import QtQuick.Layouts
import Torvek

// A progress bar.
Rectangle {
    id: root

    property ProgressField field
    property real fraction: field ? field.fraction : 0
    property color tone: field && field.hasColor ? field.color : Theme.accent

    implicitHeight: 6
    radius: height / 2
    color: Theme.line
    visible: !field || field.visible
    Layout.fillWidth: true

    Rectangle {
        width: root.fraction > 0 ? Math.max(height, root.width * root.fraction) : 0
        height: root.height
        radius: root.radius
        color: root.tone
    }
}
