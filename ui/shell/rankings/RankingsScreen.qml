import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "rankings_title"

    ChoiceChips { objectName: "Tab"; field: page.screen.SelectedTabIndex; Layout.leftMargin: 13; Layout.rightMargin: 13; Layout.bottomMargin: 6; onPicked: page.screen.UpdateTabIndex() }
    RowList {
        rows: page.screen.Content
        emptyKey: "rankings_empty"
        emptyGlyph: "query_stats"
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        delegate: ListRow {
            id: row

            required property var cell
            required property int index

            objectName: "Player" + index
            text: cell.PlayerName.text
            fill: cell.CellBackground.visible ? Theme.faded(Theme.accent, 0.18) : "transparent"
            leftPadding: 10
            onClicked: cell.OnClick()

            Figure { field: row.cell.Rank; column: 20; tone: Theme.muted; font.pixelSize: 13 }
            Art { field: row.cell.TeamLogo; size: 34 }
            TwoLines { name: row.cell.PlayerName; detail: row.cell.TeamName }
            Figure { field: row.cell.StatsLabel; font.pixelSize: 17; font.weight: Font.Bold }
        }
    }
}
