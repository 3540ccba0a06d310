import QtQuick
import Torvek

ScreenPage {
    id: page

    key: "schedule_title"

    ScrollColumn {
        RowColumn { cells: page.screen.Content; spacing: 8; emptyKey: "schedule_empty"; emptyGlyph: "calendar_month"; delegate: ScoreboardRow {} }
    }

    footer: [
        IconButton { objectName: "PreviousDay"; field: page.screen.PreviousDayButton; glyph: "chevron_left"; key: "schedule_previous"; fill: Theme.line; autoRepeat: true; onClicked: page.screen.OnPreviousDayClick() },
        Heading { field: page.screen.CurrentDayLabel; horizontalAlignment: Text.AlignHCenter },
        IconButton { objectName: "NextDay"; field: page.screen.NextDayButton; glyph: "chevron_right"; key: "schedule_next"; fill: Theme.line; autoRepeat: true; onClicked: page.screen.OnNextDayClick() }
    ]
}
