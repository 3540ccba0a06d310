pragma ComponentBehavior: Bound

import QtQuick
import Torvek

// A shower of paper over its area, each time `field` is played or `burst()` is called.
Item {
    id: root

    property GroupField field
    property real progress: 1

    function burst() { fall.restart() }

    visible: progress < 1
    clip: true

    NumberAnimation { id: fall; target: root; property: "progress"; from: 0; to: 1; duration: 2000 }
    Connections {
        target: root.field
        function onPlayed() { root.burst() }
    }
    Repeater {
        model: root.visible ? 40 : 0

        Rectangle {
            required property int index
            readonly property real lane: (index * 0.618) % 1
            readonly property real pace: 0.6 + (index * 0.377) % 0.9

            x: root.width * lane + 14 * Math.sin(root.progress * 9 + index)
            y: root.height * root.progress * pace * 1.2 - 60 * pace
            width: 6
            height: 10
            rotation: index * 40 + root.progress * 720 * pace
            opacity: Math.min(1, 4 * (1 - root.progress))
            color: [Theme.accent, Theme.gold, Theme.text, Theme.blue][index % 4]
        }
    }
}
