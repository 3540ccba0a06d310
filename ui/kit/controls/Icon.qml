import QtQuick
import Torvek

// A glyph of the icon font, by its name: "home", "sports_basketball".
Item {
    id: root

    property string name
    property int size: 24
    property color color: Theme.text

    implicitWidth: size
    implicitHeight: size

    Text {
        objectName: "glyph"
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        color: root.color
        font.family: "Material Icons"
        font.pixelSize: root.size
    }
}
