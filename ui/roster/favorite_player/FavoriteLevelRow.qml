import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a FavoriteLevelCell. The rungs that have been reached light up one after the other.
RowLayout {
    id: root

    required property var cell
    required property int index
    property bool isShown: false

    component Glow: SequentialAnimation {
        property alias duration: fade.duration

        PauseAnimation { duration: 350 }
        NumberAnimation { id: fade }
    }

    spacing: Theme.gap
    Component.onCompleted: isShown = true

    ColumnLayout {
        spacing: 3
        Layout.fillWidth: false

        IconTile {
            name: ["favorite", "military_tech", "sports_basketball", "shield", "all_inclusive"][root.index] ?? "star"
            tone: Theme.gold
            size: 40
            opacity: root.isShown ? root.cell.LevelIcon.opacity : 0.2
            Behavior on opacity { Glow { duration: 500 * (root.index + 1) } }
        }
        Rectangle {
            visible: root.cell.LevelLink.visible
            implicitWidth: 3
            implicitHeight: 18
            radius: 1.5
            color: Theme.gold
            opacity: root.isShown ? root.cell.LevelLink.opacity : 0.2
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 3
            Behavior on opacity { Glow { duration: 500 * (root.index + 1) } }
        }
    }
    ColumnLayout {
        spacing: 2
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        Strong { field: root.cell.Title; tone: root.cell.LevelIcon.opacity < 1 ? Theme.muted : Theme.text }
        Hint { field: root.cell.Reward; font.pixelSize: 12 }
    }
}
