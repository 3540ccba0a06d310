pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a PlayerCard. A legend's has a golden edge, and glitters.
Rectangle {
    id: root

    required property var card
    property string standIn: "history_edu"  // the icon that takes the place of a missing jersey
    readonly property bool isLegend: card.LegendaryParticles.visible
    readonly property color teamTone: Theme.legible(card.color)

    implicitHeight: column.implicitHeight + 2 * column.y
    radius: 20
    border.color: isLegend ? Theme.gold : Theme.faded(teamTone, 0.45)
    border.width: isLegend ? 2 : 1
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.card, Theme.faded(root.card.color, 0.42)) }
        GradientStop { position: 1; color: Qt.tint(Theme.card, Theme.faded(root.card.color, 0.06)) }
    }
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        z: 1
        x: 18
        y: 18
        width: root.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            spacing: 8

            ColumnLayout {
                spacing: 3

                RowLayout {
                    spacing: Theme.gap

                    Rectangle {
                        implicitWidth: 68
                        implicitHeight: 62
                        radius: Theme.radius
                        color: Theme.background

                        Body { width: 68; y: 1; field: root.card.Rating; tone: root.teamTone; font.pixelSize: 34; font.weight: Font.Black; horizontalAlignment: Text.AlignHCenter }
                        Overline { width: 68; y: 42; key: "player_rating"; font.pixelSize: 9; horizontalAlignment: Text.AlignHCenter }
                    }
                    ColumnLayout {
                        spacing: 3
                        Overline { key: "player_training"; tone: Theme.faded(Theme.text, 0.7); font.pixelSize: 9; Layout.leftMargin: 2 }
                        StarRow { field: root.card.TrainingStars }
                    }
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: 6 }
                Title { objectName: "PlayerName"; field: root.card.PlayerName; font.pixelSize: 26; font.weight: Font.ExtraBold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
                Heading { objectName: "PlayerNickname"; field: root.card.Nickname; font.pixelSize: 15; font.italic: true; Layout.topMargin: -4 }
                Body { field: root.card.PlayerTitle; tone: Theme.faded(Theme.text, 0.8) }
                RowLayout {
                    visible: root.card.AwardTitle.visible
                    spacing: 4
                    Icon { name: "emoji_events"; size: 15; color: Theme.gold }
                    Strong { objectName: "AwardTitle"; field: root.card.AwardTitle; tone: Theme.gold; font.pixelSize: 13 }
                }
            }
            Item {
                implicitWidth: jersey.implicitWidth
                implicitHeight: jersey.implicitHeight

                Jersey { id: jersey; visible: root.card.JerseyNumber.visible; tone: root.card.color; name: root.card.PlayerName.text; number: root.card.JerseyNumber.text }
                Icon { anchors.centerIn: parent; visible: !jersey.visible; name: root.standIn; size: 96; color: Theme.faded(Theme.text, 0.22) }
            }
        }
        Divider { visible: team.visible; color: Theme.faded(Theme.text, 0.1) }
        RowLayout {
            id: team
            visible: root.card.TeamLogo.visible
            spacing: 8
            Layout.bottomMargin: -6
            Layout.topMargin: -2

            Art { field: root.card.TeamLogo; size: 26 }
            ClubName { objectName: "CardTeam"; field: root.card.TeamName; font.pixelSize: 13 }
        }
    }
    Repeater {
        model: root.isLegend ? 7 : 0

        Icon {
            id: glint

            required property int index

            x: (root.width - size) * (0.56 + 0.42 * ((index * 0.618) % 1))
            y: 6 + (root.height - 40) * index / 7
            name: "auto_awesome"
            size: 12 + 4 * (index % 3)
            color: Theme.gold

            SequentialAnimation on opacity {
                running: root.visible
                loops: Animation.Infinite
                NumberAnimation { to: 0; duration: 700 + 130 * glint.index }
                NumberAnimation { to: 0.9; duration: 700 }
            }
        }
    }
}
