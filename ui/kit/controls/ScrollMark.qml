import QtQuick
import QtQuick.Templates as T
import Torvek

// The thin bar beside whatever scrolls.
T.ScrollBar {
    id: root

    implicitWidth: 8
    padding: 2
    minimumSize: 0.08
    visible: size < 1

    contentItem: Rectangle {
        radius: 2
        color: Theme.muted
        opacity: root.active ? 0.6 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.mediumTime } }
    }
}
