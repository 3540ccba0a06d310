pragma ComponentBehavior: Bound

import QtQuick
import Torvek

// Three star marks, as many lit as a third of `field`.
Row {
    id: root

    property ProgressField field
    property int size: 18
    readonly property int lit: Math.round(field.fraction * 3)

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: lit + "/3"

    Repeater {
        model: 3

        Icon {
            required property int index

            name: "star"
            size: root.size
            color: index < root.lit ? Theme.gold : Theme.faded(Theme.text, 0.18)
        }
    }
}
