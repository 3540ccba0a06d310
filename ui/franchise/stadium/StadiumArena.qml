import QtQuick
import QtQuick.Layouts
import Torvek

// The arena in front of its city, with the team's logo over the doors. It stands on the foot of this item.
Item {
    id: root

    required property var office  // a StadiumBaseScreen
    property PictureField arena
    property color fadeTo: Theme.background
    property int radius: Theme.radius
    readonly property real unit: Math.min(1, width / 390)

    implicitHeight: 176
    Layout.fillWidth: true

    Skyline { anchors.fill: parent; field: root.office.TeamHeaderImage; fadeTo: root.fadeTo; radius: root.radius; veil: 0.2 }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        source: root.arena.source
        sourceSize.width: Math.round(390 * root.unit)
    }
    Art { anchors.horizontalCenter: parent.horizontalCenter; y: root.height - 69 * root.unit; field: root.office.TeamHeaderLogo; size: 30 * root.unit }
}
