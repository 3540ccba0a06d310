import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "search_title"
    actions: IconButton { objectName: "StatsDisplay"; glyph: "view_column"; key: "lineup_batters_stats_display"; onClicked: page.screen.OnStatsDisplayClick() }

    ScrollColumn {
        TextBox { objectName: "Name"; field: page.screen.FilterField; key: "search_name_hint"; glyph: "search"; onEdited: page.screen.OnSearchClick(false) }
        SwitchRow {
            objectName: "FreeAgentsOnly"
            field: page.screen.SortForFreeAgentsToggle
            key: "free_agents"
            hintKey: "search_free_agents_hint"
            fill: Theme.card
            hasLine: false
            onSwitched: page.screen.OnSearchClick(false)
        }
        Card { key: "search_position"; spacing: 6; ChoiceChips { objectName: "Position"; field: page.screen.PositionChoice; onPicked: page.screen.OnSearchClick(false) } }
        Card { key: "search_level"; spacing: 6; ChoiceChips { objectName: "Level"; field: page.screen.LevelChoice; onPicked: page.screen.OnSearchClick(false) } }
        Card { key: "search_sort"; spacing: 6; ChoiceChips { objectName: "Sort"; field: page.screen.SortChoice } }
    }

    footer: PrimaryButton { objectName: "ShowResults"; field: page.screen.ResultsCountLabel; onClicked: page.screen.OnSearchClick(true) }

    overlays: [
        BottomSheet {
            view: page.screen.ResultsLayout
            key: "search_results"
            padding: 8

            LineupHeader { header: page.screen.Header }
            RowList {
                rows: page.screen.Content
                emptyKey: "search_no_results"
                emptyGlyph: "search_off"
                Layout.preferredHeight: page.height * 0.92 - 190
                delegate: LineupRow {}
            }

            footer: SecondaryButton { objectName: "CloseResults"; key: "close"; onClicked: page.screen.ResultsLayout.Hide() }
        },
        StringPicker { picker: page.screen.StatsDisplayPopup }
    ]
}
