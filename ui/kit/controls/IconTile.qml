import QtQuick
import Torvek

// An icon on a tinted square, which leads a row or a card.
Rectangle {
    id: root

    property string name
    property int size: 44
    property color tone: Theme.accent

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.27
    color: Theme.faded(tone, 0.16)

    Icon {
        anchors.centerIn: parent
        name: root.name
        size: root.size * 0.55
        color: root.tone
    }
}
