import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an MpSagaLevelCell: the club on its colour, its rules, its stars and the series being played.
Tappable {
    id: root

    required property var cell

    field: cell.Button
    text: cell.LevelName.text
    fill: Theme.card
    radius: Theme.radius
    padding: 12
    opacity: cell.opacity
    Layout.fillWidth: true
    onClicked: cell.OnClick()

    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: root.cell.LogoBackground.hasColor ? root.cell.LogoBackground.color : Theme.line
            Art { anchors.centerIn: parent; field: root.cell.TeamLogo; size: 40 }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            // The boss's badge keeps its word; the club's name takes a second line beside it.
            RowLayout {
                spacing: 6
                ClubName { objectName: root.objectName + "Name"; field: root.cell.LevelName }
                Chip { visible: root.cell.BossMark.visible; key: "saga_boss"; tone: Theme.gold; Layout.fillWidth: false; Layout.alignment: Qt.AlignTop }
            }
            Caption { field: root.cell.Modifiers; visible: text.length > 0; wrapMode: Text.WordWrap; maximumLineCount: 2 }
            Caption { field: root.cell.Progression; visible: text.length > 0; tone: Theme.accent }
        }
        SagaStars { field: root.cell.Stars; size: 16 }
    }
}
