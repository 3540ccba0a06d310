pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    // 0 playoffs, 1 standings, 2 scores, 3 statistics
    readonly property int tab: screen.Tabs.value + (screen.PlayoffsView.visible ? 0 : 1)

    title: screen.ToolbarTitle.text
    hasBack: false
    behind: Skyline { width: parent.width; height: 104; field: page.screen.ToolbarBackground; veil: 0.55 }
    actions: [
        IconButton { objectName: "DevMenu"; field: page.screen.DevMenuButton; glyph: "bug_report"; key: "dev_menu"; onClicked: page.screen.OpenDevMenu() },
        IconButton {
            objectName: "Schedule"
            field: page.screen.ScheduleButton
            glyph: "calendar_month"
            key: "schedule_title"
            onClicked: page.screen.NavigateToScreen("Clubhouse/ScheduleScreen")
        }
    ]

    Tabs { objectName: "Tab"; field: page.screen.Tabs }

    ScrollColumn {
        visible: page.tab === 0
        topPadding: Theme.margin

        PlayoffsBracket { rounds: page.screen.PlayoffsView.Rounds }
        RowLayout {
            Layout.topMargin: 8
            Heading { field: page.screen.PlayoffsView.RoundTitle }
            Chip { field: page.screen.PlayoffsView.RoundFormatLabel }
        }
        RowColumn { cells: page.screen.PlayoffsView.PlayoffsContent; spacing: 8; delegate: ScoreboardRow {} }
    }

    ScrollColumn {
        visible: page.tab === 1
        topPadding: Theme.margin

        RowColumn {
            cells: page.screen.Standings
            spacing: 20
            delegate: ColumnLayout {
                id: section

                required property var cell

                spacing: 8

                RowLayout {
                    spacing: 8
                    Layout.leftMargin: 4
                    Layout.rightMargin: 12

                    Overline { field: section.cell.ConferenceLabel }
                    ColumnHead { key: "standings_wins"; column: 22 }
                    ColumnHead { key: "standings_losses"; column: 22 }
                    ColumnHead { key: "standings_percentage"; column: 44 }
                }
                ListCard { RowColumn { cells: section.cell.Teams; delegate: StandingsRow {} } }
            }
        }
    }

    ScrollColumn {
        visible: page.tab === 2
        topPadding: Theme.margin

        RowColumn { cells: visible ? page.screen.Scoreboard : null; spacing: 8; emptyKey: "scoreboard_empty"; emptyGlyph: "scoreboard"; delegate: ScoreboardRow {} }
    }

    ScrollColumn {
        visible: page.tab === 3
        topPadding: Theme.margin

        EmptyState { id: noStats; field: page.screen.SeasonStats.EmptyView; key: "stats_empty"; glyph: "query_stats" }
        Card {
            visible: !noStats.visible
            key: "stats_team_ranks"

            RowColumn {
                cells: page.screen.SeasonStats.TeamRankingsCard
                columns: 3
                spacing: Theme.margin
                delegate: StatTile {
                    required property var cell

                    field: cell.Text
                    title: cell.Detail.text
                }
            }
            SecondaryButton { objectName: "TeamRankings"; key: "team_rankings_title"; onClicked: page.screen.NavigateToScreen("TeamRankingsScreen") }
        }
        ListCard {
            visible: !noStats.visible
            key: "stats_leaders"

            RowColumn {
                cells: page.screen.SeasonStats.PlayerRankingsCard
                delegate: ListRow {
                    id: leader

                    required property var cell
                    required property int index

                    objectName: "Leader" + index
                    text: cell.PlayerName.text
                    onClicked: cell.OnClick()

                    Art { field: leader.cell.TeamLogo }
                    ColumnLayout {
                        spacing: 2
                        Overline { field: leader.cell.Title }
                        Strong { field: leader.cell.PlayerName; font.pixelSize: 15 }
                    }
                    Figure { field: leader.cell.Stats; font.pixelSize: 15 }
                }
            }
            SecondaryButton {
                objectName: "LeagueLeaders"
                key: "rankings_title"
                Layout.margins: Theme.margin
                Layout.topMargin: 6
                onClicked: page.screen.NavigateToScreen("RankingsScreen")
            }
        }
    }

    BottomBar { view: page.screen.BottomView; selectedIndex: 1 }

    overlays: [
        DevMenuSheet { menu: page.screen.DevMenu },
        LoadingCover { view: page.screen.DevMenu.Waiting }
    ]
}
