import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a ScoreboardSide.
RowLayout {
    id: root

    required property var side
    property bool isSmall: false

    opacity: side.opacity
    spacing: isSmall ? 4 : 10

    Rectangle { visible: !root.isSmall; implicitWidth: 3; implicitHeight: 22; radius: 1.5; color: root.side.TeamBackground.color }
    Art { field: root.side.TeamLogo; size: root.isSmall ? 17 : 28 }
    Strong { field: root.isSmall ? root.side.Trigram : root.side.TeamName; font.pixelSize: root.isSmall ? 10 : 14 }
    Figure { field: root.side.ScoreLabel; font.pixelSize: root.isSmall ? 11 : 17; font.weight: Font.Bold }
}
