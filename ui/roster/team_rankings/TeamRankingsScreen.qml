import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "team_rankings_title"

    ChoiceChips { objectName: "Tab"; field: page.screen.SelectedTabIndex; Layout.leftMargin: 13; Layout.rightMargin: 13; Layout.bottomMargin: 6; onPicked: page.screen.UpdateTabIndex() }
    RowList { rows: page.screen.Content; Layout.leftMargin: 8; Layout.rightMargin: 8; delegate: StandingsRow {} }
}
