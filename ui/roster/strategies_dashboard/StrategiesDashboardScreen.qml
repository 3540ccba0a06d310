import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "strategies_dashboard_title"

    Caption {
        field: page.screen.TeamName
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.bottomMargin: 4
    }
    RowLayout {
        spacing: 0
        Layout.preferredHeight: 30
        Layout.leftMargin: 8 + Theme.margin
        Layout.rightMargin: 8 + Theme.margin

        Overline { key: "strategies_dashboard_play" }
        ColumnHead { key: "strategies_dashboard_success"; column: 110 }
    }
    Rectangle {
        radius: Theme.radius
        color: Theme.card
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.bottomMargin: 8

        RowList {
            anchors.fill: parent
            rows: page.screen.Content
            emptyKey: "strategies_dashboard_empty"
            emptyGlyph: "sports_football"
            delegate: StrategyDashboardRow {}
        }
    }
}
