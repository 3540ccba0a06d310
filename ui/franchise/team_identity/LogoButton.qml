import QtQuick
import QtQuick.Layouts
import Torvek

// A team's logo, with a pencil while a tap on it opens the logo picker.
Tappable {
    id: root

    property PictureField logo
    property int size: 96

    objectName: "SelectLogo"
    text: Tr.of("logos_title")
    opacity: 1
    radius: 20
    padding: 6
    Layout.alignment: Qt.AlignHCenter

    contentItem: Art { field: root.logo; size: root.size }

    Rectangle {
        visible: root.enabled
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 32
        height: 32
        radius: 16
        color: Theme.text

        Icon { anchors.centerIn: parent; name: "edit"; size: 18; color: Theme.background }
    }
}
