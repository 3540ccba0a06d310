import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property bool showsBoxscore: screen.Boxscore.visible
    readonly property bool hasCoachWon: screen.HasCoachWon.isOn

    behind: [
        Skyline { width: parent.width; height: 220; field: page.screen.TeamHeaderImage; veil: 0.45 },
        Confetti { width: parent.width; height: 260; Component.onCompleted: if (page.screen.Celebrates.isOn) burst() },
        Overline { anchors.horizontalCenter: parent.horizontalCenter; y: 23; key: "game_final"; tone: Theme.text; font.pixelSize: 12 }
    ]
    actions: IconButton { objectName: "Share"; field: page.screen.ShareButton; glyph: "share"; key: "share"; onClicked: page.screen.OnShareGameScoreClick() }

    Scoreboard { screen: page.screen }
    Chip {
        field: page.screen.WinningTeamLabel
        glyph: "emoji_events"
        tone: page.hasCoachWon ? Theme.gold : Theme.muted
        implicitHeight: 32
        radius: 16
        Layout.preferredWidth: implicitWidth + 18
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 8
    }
    Tabs { objectName: "TeamTab"; field: page.screen.Selectors; visible: page.showsBoxscore; onPicked: index => page.screen.SetSelectedTeam(index === 0) }
    BoxscoreHead { visible: page.showsBoxscore }
    RowList {
        rows: page.screen.Content
        visible: page.showsBoxscore
        emptyKey: "box_score_empty"
        emptyGlyph: "scoreboard"
        delegate: BoxscoreRow { objectName: "Player" + index; showsStamina: false; implicitHeight: 46 }
    }
    ScrollColumn {
        visible: !page.showsBoxscore
        topPadding: 8

        GameSummary {
            card: page.screen.GameSummaryCard
            homeTone: Theme.legible(page.screen.HomeTeamColor.color)
            visitorTone: Theme.legible(page.screen.VisitorTeamColor.color)
        }
    }

    footer: [
        SecondaryButton {
            objectName: "Summary"
            field: page.screen.GameSummaryToolbarButton
            glyph: page.showsBoxscore ? "bar_chart" : "groups"
            key: page.showsBoxscore ? "box_score_totals" : "box_score_players"
            Layout.preferredWidth: 1
            onClicked: page.screen.OnToggleGameSummaryClick()
        },
        PrimaryButton { objectName: "Continue"; key: "game_continue"; Layout.preferredWidth: 1; onClicked: page.screen.Finish() }
    ]
}
