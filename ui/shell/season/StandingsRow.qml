import QtQuick
import Torvek

// Draws a StandingsTeamCell.
ListRow {
    id: row

    required property var cell
    required property int index

    objectName: "Team" + cell.TeamName.text
    text: cell.TeamName.text
    fill: cell.CellBackground.visible ? Theme.faded(Theme.accent, 0.18) : "transparent"
    leftPadding: 10
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    spacing: 8
    onClicked: cell.OnClick()

    Figure { field: row.cell.Rank; column: 18; tone: Theme.muted; font.pixelSize: 13 }
    Art { field: row.cell.TeamLogo; size: 28 }
    ClubName { field: row.cell.TeamName; font.weight: row.cell.CellBackground.visible ? Font.Bold : Font.Medium }
    Figure { field: row.cell.TeamWins; column: 22 }
    Figure { field: row.cell.TeamLosses; column: 22; tone: Theme.muted }
    Figure { field: row.cell.TeamRecord; column: 44 }
}
