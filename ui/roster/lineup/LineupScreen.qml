import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: screen.ToolbarTitle.text
    behind: Skyline { width: parent.width; height: 150; field: page.screen.ToolbarImage; veil: 0.55 }
    actions: [
        IconButton { objectName: "Search"; field: page.screen.SearchButton; glyph: "search"; key: "search_title"; onClicked: page.screen.OnSearchFaScreen() },
        IconButton { objectName: "Menu"; glyph: "more_vert"; key: "kit_more"; onClicked: page.screen.Menu.Show() }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.margins: Theme.margin
        Layout.topMargin: 0

        Art { field: page.screen.TeamLogo; size: 48 }
        TwoLines { name: page.screen.TeamName; detail: page.screen.TeamMoney }
        FilterChip {
            objectName: "Filter"
            field: page.screen.FaFilterButton
            text: page.screen.FaFilterButton.text
            onClicked: page.screen.OnFilterFreeAgentsClick()
        }
    }

    ScrollColumn {
        visible: page.screen.TeamLayout.visible
        spacing: 8

        LineupHeader { header: page.screen.Header; key: "lineup_starters" }
        ListCard { RowColumn { cells: page.screen.Starters; delegate: LineupRow { prefix: "Starter" } } }
        LineupHeader { header: page.screen.Header; key: "lineup_bench"; Layout.topMargin: 12 }
        ListCard { RowColumn { cells: page.screen.Bench; emptyKey: "lineup_bench_empty"; emptyGlyph: "chair"; delegate: LineupRow { prefix: "Bench" } } }
        SecondaryButton {
            objectName: "AutoLineup"
            field: page.screen.AutoLineupButton
            glyph: "auto_fix_high"
            key: "lineup_auto"
            Layout.topMargin: 8
            onClicked: page.screen.onAutoReorganizeTeamClick()
        }
    }

    LineupHeader { visible: freeAgents.visible; header: page.screen.Header; key: "lineup_available"; Layout.margins: 8 }
    RowList {
        id: freeAgents
        visible: !page.screen.TeamLayout.visible
        rows: page.screen.FreeAgents
        emptyKey: "free_agents_empty"
        emptyGlyph: "person_search"
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        delegate: LineupRow {}
    }

    overlays: [
        CornerMenu {
            view: page.screen.Menu

            MenuRow { objectName: "StatsDisplay"; glyph: "view_column"; key: "lineup_batters_stats_display"; onClicked: page.screen.OnStatsDisplayClick() }
            MenuRow { objectName: "Share"; field: page.screen.ShareButton; glyph: "share"; key: "share"; onClicked: page.screen.OnShareLineupClick() }
            MenuRow {
                objectName: "EditTeam"
                field: page.screen.EditTeamButton
                glyph: "palette"
                key: "lineup_edit_team"
                onClicked: { page.screen.Menu.Hide(); page.screen.EditTeamSheet.Show() }
            }
            MenuRow { objectName: "Awards"; field: page.screen.AwardsButton; glyph: "emoji_events"; key: "lineup_awards"; onClicked: page.screen.OnAwardsClick() }
        },
        BottomSheet {
            view: page.screen.LineupSwapCard
            title: page.screen.LineupSwapCard.SwapPlayerTitle.text

            LineupHeader { header: page.screen.LineupSwapCard.Header; key: "lineup_swap_with" }
            ListCard { RowColumn { cells: page.screen.LineupSwapCard.SwapScrollContent; emptyKey: "lineup_swap_empty"; emptyGlyph: "groups"; delegate: LineupRow { prefix: "Candidate" } } }
        },
        EditTeamSheet { sheet: page.screen.EditTeamSheet },
        StringPicker { picker: page.screen.FreeAgentsFilterPopup },
        StringPicker { picker: page.screen.StatsDisplayPopup }
    ]
}
