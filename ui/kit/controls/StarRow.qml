pragma ComponentBehavior: Bound

import QtQuick
import Torvek

// A level, from none to five stars.
Row {
    id: root

    property ProgressField field
    property int size: 18
    readonly property int level: Math.round(field.fraction * 5)

    Accessible.role: Accessible.StaticText
    Accessible.name: level + "/5"

    Repeater {
        model: 5

        Icon {
            required property int index

            name: "star"
            size: root.size
            color: index < root.level ? Theme.gold : Theme.faded(Theme.text, 0.18)
        }
    }
}
