pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "history_title"

    ScrollColumn {
        ListCard {
            RowColumn {
                cells: page.screen.Content
                emptyKey: "history_empty"
                emptyGlyph: "history_edu"
                delegate: RowLayout {
                    id: season

                    required property var cell
                    required property int index

                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10

                    Overline { objectName: "Season" + season.index; field: season.cell.YearTitle; Layout.fillWidth: false; Layout.preferredWidth: 78 }
                    Art { field: season.cell.ChampionTeamLogo; size: 40 }
                    ColumnLayout {
                        spacing: 2
                        ClubName { objectName: "Champion" + season.index; field: season.cell.ChampionTeamName }
                        Caption { objectName: "CoachRun" + season.index; field: season.cell.CoachRun }
                    }
                    Icon { name: "emoji_events"; color: Theme.gold; size: 22 }
                }
            }
        }
    }
}
