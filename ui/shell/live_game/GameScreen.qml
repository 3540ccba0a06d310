import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property GroupField league: screen.LeagueControls
    readonly property bool isPaused: screen.PauseButton.isOn

    behind: [
        Skyline { width: parent.width; height: 210; field: page.screen.TeamHeaderImage; veil: 0.45 },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 23
            spacing: 4

            Overline { objectName: "Quarter"; field: page.screen.CurrentQuarterLabel; visible: page.league.visible; tone: Theme.text; font.pixelSize: 12 }
            Overline { key: page.league.visible ? "game_quarter" : "game_street_rules"; visible: !page.screen.IsOvertime.isOn; tone: Theme.text; font.pixelSize: 12 }
        }
    ]
    actions: IconButton { objectName: "Strategies"; field: page.league; glyph: "assignment"; key: "game_strategies"; onClicked: page.screen.CoachingStyleSheet.Show() }

    Scoreboard { screen: page.screen }
    Bar {
        field: page.screen.RemainingDurationProgressBar
        visible: page.league.visible
        implicitHeight: 5
        Layout.topMargin: 10
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
    }
    CommentaryCard {
        card: page.screen.OnCourtPersonaCard
        quietLine: page.screen.StateOfPlayLabel
        Layout.margins: Theme.margin
        Layout.topMargin: 14
        Layout.bottomMargin: 6
    }
    Tabs { objectName: "TeamTab"; field: page.screen.Selectors; onPicked: index => page.screen.SelectBoxscoreTeam(index === 0) }
    BoxscoreHead {}
    ScrollColumn {
        padding: 0
        topPadding: 0

        RowColumn {
            cells: page.screen.Content
            delegate: BoxscoreRow { objectName: "Player" + index; isDimmed: !cell.IsPlaying.isOn; hoverEnabled: false; down: false }
        }
    }

    footer: [
        PrimaryButton {
            objectName: "Timeout"
            field: page.screen.RemainingTimeoutLabel
            visible: page.league.visible
            Layout.rightMargin: 4
            onClicked: page.screen.OnTimeoutClick()

            Behavior on opacity { NumberAnimation { duration: Theme.mediumTime } }
        },
        IconButton {
            objectName: "Pause"
            glyph: page.isPaused ? "play_arrow" : "pause"
            key: page.isPaused ? "game_resume" : "game_pause"
            fill: page.isPaused ? Theme.accent : Theme.line
            tone: Theme.textOn(fill)
            implicitWidth: 52
            implicitHeight: 48
            Layout.fillWidth: !page.league.visible
            onClicked: page.screen.OnPauseOrResumeClick()
        },
        IconButton { objectName: "SkipQuarter"; field: page.league; glyph: "skip_next"; key: "game_skip_quarter"; fill: Theme.line; implicitWidth: 52; implicitHeight: 48; onClicked: page.screen.OnSkipQuarterClick() },
        IconButton { objectName: "SkipGame"; field: page.league; glyph: "fast_forward"; key: "game_skip_game"; fill: Theme.line; implicitWidth: 52; implicitHeight: 48; onClicked: page.screen.OnSkipGameClick() }
    ]
    overlays: [
        TimeoutSheet {
            sheet: page.screen.TimeoutSheet
            onStrategiesClicked: page.screen.CoachingStyleSheet.Show()
            onValidated: page.screen.OnTimeoutEnd()
        },
        CoachingStyleSheet { sheet: page.screen.CoachingStyleSheet }
    ]
}
