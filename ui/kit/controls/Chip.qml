import QtQuick
import Torvek

// A short text on a tint of its own colour: a grade, a tag, a price.
Rectangle {
    id: root

    property LabelField field
    property string key
    property string plain: field ? field.text : Tr.of(key)
    property string glyph
    property int textSize: 13
    property color tone: field && field.hasColor ? field.color : Theme.muted

    implicitWidth: Math.max(34, row.implicitWidth + 14)
    implicitHeight: 26
    radius: 7
    color: Theme.faded(tone, 0.16)
    visible: !field || field.visible
    opacity: field ? field.opacity : 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Icon { visible: root.glyph !== ""; name: root.glyph; size: 15; color: root.tone; anchors.verticalCenter: parent.verticalCenter }
        Body { plain: root.plain; tone: root.tone; font.pixelSize: root.textSize; font.weight: Font.Bold }
    }
}
