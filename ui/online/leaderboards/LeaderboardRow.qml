import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a LeaderboardCell: the place (a medal for the first three), the team, its chips, the value and a trophy. The
// values stand in one column whether a row has its trophy or not, and the user's own row is marked as the standings
// mark the coach's team.
ListRow {
    id: root

    required property var cell

    text: cell.TeamName.text
    fill: root.cell.OwnEntry.visible ? Theme.faded(Theme.accent, 0.18) : "transparent"
    radius: 10
    onClicked: cell.OnLeaderboardClick()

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
            ClubName { objectName: "Club"; field: root.cell.TeamName; font.weight: root.cell.OwnEntry.visible ? Font.Bold : Font.DemiBold }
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
    Figure { objectName: root.objectName + "Value"; field: root.cell.RankingValue; Layout.minimumWidth: 44 }
    Item {
        implicitWidth: 18
        implicitHeight: 18
        Icon { anchors.centerIn: parent; name: "emoji_events"; size: 18; color: Theme.gold; visible: root.cell.TrophyIcon.visible }
    }
}
