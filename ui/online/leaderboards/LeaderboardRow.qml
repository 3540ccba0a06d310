import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a LeaderboardCell: the place (a medal for the first three), the team, its chips, the value and a trophy.
ListRow {
    id: root

    required property var cell

    text: cell.TeamName.text
    onClicked: cell.OnLeaderboardClick()
    background: Rectangle { color: root.cell.OwnEntry.visible ? Theme.faded(Theme.accent, 0.16) : "transparent"; radius: 10 }

    Item {
        implicitWidth: 36
        implicitHeight: 36
        Art { anchors.centerIn: parent; field: root.cell.HighRankingIcon; size: 32; visible: root.cell.HighRankingIcon.visible }
        Strong { anchors.centerIn: parent; width: implicitWidth; field: root.cell.RankingPosition; horizontalAlignment: Text.AlignHCenter; tone: Theme.muted }
    }
    Art { field: root.cell.TeamLogo; sprite: "gfx/teams/ic_team_foxes"; size: 36 }
    ColumnLayout {
        spacing: 3
        Layout.fillWidth: true

        RowLayout {
            spacing: 4
            ClubName { objectName: "Club"; field: root.cell.TeamName }
            Icon { name: "workspace_premium"; size: 16; color: Theme.gold; visible: root.cell.KingIcon.visible }
        }
        RowColumn {
            visible: root.cell.Chips.count > 0
            cells: root.cell.Chips
            columns: 2
            spacing: 4
            Layout.maximumWidth: 220
            delegate: Chip {
                required property var cell

                field: cell.ChipText
                implicitHeight: 22
                textSize: 11
            }
        }
    }
    Figure { field: root.cell.RankingValue }
    Icon { name: "emoji_events"; size: 18; color: Theme.gold; visible: root.cell.TrophyIcon.visible }
}
