import QtQuick
import Torvek

Icon {
    id: root

    name: "sports_basketball"
    size: 44
    color: Theme.accent

    NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: root.visible }
}
