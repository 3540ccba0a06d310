import QtQuick
import Torvek

// A square picture, such as a logo: from a `field`, else from the resource path `sprite`.
Item {
    id: root

    property PictureField field
    property string sprite
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    visible: !field || field.visible
    opacity: field ? field.opacity : 1

    Image {
        anchors.fill: parent
        source: root.field ? root.field.source : Theme.sprite(root.sprite)
        sourceSize.height: root.size
        fillMode: Image.PreserveAspectFit
    }
}
