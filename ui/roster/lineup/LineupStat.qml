import QtQuick
import Torvek

// One column of a LineupRow: a grade on its colour, or a plain figure.
Rectangle {
    id: root

    property LabelField field

    width: 31
    height: 26
    radius: 7
    color: field.hasColor ? Theme.faded(field.color, 0.16) : "transparent"

    Strong { anchors.centerIn: parent; field: root.field; font.pixelSize: 12; font.weight: root.field.hasColor ? Font.Bold : Font.Medium }
}
