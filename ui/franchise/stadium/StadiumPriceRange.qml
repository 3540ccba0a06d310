pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a StadiumPriceRangeCell. Its levels are named "<objectName><index>".
RowLayout {
    id: root

    required property var range
    property string key
    property string glyph

    spacing: 6

    IconTile { name: root.glyph; size: 36 }
    Strong { key: root.key; Layout.leftMargin: 6 }
    Repeater {
        model: ["$", "$$", "$$$"]

        FilterChip {
            required property int index
            required property string modelData

            objectName: root.objectName + index
            text: modelData
            isChosen: root.range.Selection.value === index
            Layout.preferredWidth: 56
            onClicked: root.range.SetSelection(index)
        }
    }
}
