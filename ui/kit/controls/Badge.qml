import QtQuick
import Torvek

// A round mark with a position, a rank or a number in it.
Rectangle {
    id: root

    property LabelField field
    property string plain: field ? field.text : ""
    property int size: 34
    property color tone: field && field.hasColor ? field.color : Theme.text

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.line
    visible: !field || field.visible

    Body {
        anchors.centerIn: parent
        plain: root.plain
        tone: root.tone
        font.pixelSize: root.size * 0.36
        font.weight: Font.Bold
    }
}
