import QtQuick
import Torvek

// An action shown as an icon; `key` names it for screen readers. A visible `badge` puts a dot on it.
Tappable {
    id: root

    property string glyph
    property string key
    property color tone: field && field.hasColor ? field.color : Theme.text
    property GroupField badge

    text: Tr.of(key)
    radius: 12

    contentItem: Icon { name: root.glyph; color: root.tone }

    Rectangle {
        id: dot
        x: root.width / 2 + 5
        y: root.height / 2 - 15
        width: 10
        height: 10
        radius: 5
        color: Theme.red
        visible: root.badge !== null && root.badge.visible

        SequentialAnimation on scale {
            id: pulse
            running: false
            loops: 2
            NumberAnimation { to: 1.6; duration: Theme.mediumTime }
            NumberAnimation { to: 1; duration: Theme.mediumTime }
        }
        Connections {
            target: root.badge
            function onPlayed() { pulse.restart() }
        }
    }
}
