pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "hof_title"

    ScrollColumn {
        spacing: 12

        EmptyState { field: page.screen.EmptyView; key: "hof_empty"; glyph: "account_balance" }
        RowColumn {
            cells: page.screen.TeamsContainer
            spacing: 12
            delegate: Card {
                id: team

                required property var cell

                padding: 0
                spacing: 0

                RowLayout {
                    spacing: Theme.gap
                    Layout.margins: Theme.margin
                    Layout.bottomMargin: 6

                    Art { field: team.cell.TeamImage; size: 40 }
                    ClubName { field: team.cell.TeamName; font.pixelSize: 17; font.weight: Font.Bold }
                }
                RowColumn {
                    cells: team.cell.PlayersContainer
                    delegate: ListRow {
                        id: row

                        required property var cell
                        required property int index

                        objectName: "HofPlayer" + row.cell.PlayerName.text
                        text: cell.PlayerName.text
                        onClicked: cell.OnClick()

                        Jersey {
                            size: 52
                            tone: row.cell.JerseyIcon.color
                            number: row.cell.JerseyNumber.text
                            opacity: row.cell.JerseyIcon.color.a > 0 ? 1 : 0
                        }
                        ColumnLayout {
                            spacing: 2
                            Strong { field: row.cell.PlayerName; font.pixelSize: 15 }
                            Caption { plain: row.cell.PlayerPosition.text + row.cell.PlayerStats.text }
                        }
                        Icon { name: "chevron_right"; color: Theme.muted }
                    }
                }
            }
        }
    }
}
