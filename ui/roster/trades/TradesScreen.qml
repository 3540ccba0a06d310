import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "trade_title"

    ScrollColumn {
        spacing: 6

        TradeSideCard {
            objectName: "Partner"
            side: page.screen.SecondTeam
            canChange: true
            onChange: page.screen.OpenTeamPicker()
            onAddPlayer: page.screen.OnAddSecondTeamPlayerClick()
            onAddPick: page.screen.OnAddingDraftPickClick(false)
        }
        Icon { name: "swap_vert"; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
        TradeSideCard {
            objectName: "Own"
            side: page.screen.CoachTeam
            onAddPlayer: page.screen.OnAddCoachTeamPlayerClick()
            onAddPick: page.screen.OnAddingDraftPickClick(true)
        }
    }

    footer: ColumnLayout {
        spacing: 10

        RowLayout {
            visible: page.screen.FeedbackTradeTitle.visible
            Overline { field: page.screen.FeedbackTradeTitle }
            Figure { field: page.screen.FeedbackInterestLabel; tone: Theme.orange; font.pixelSize: 12 }
        }
        Bar { field: page.screen.Interest }
        Paragraph { objectName: "Feedback"; field: page.screen.FeedbackTradeLabel }
        SecondaryButton { objectName: "MakeItWork"; field: page.screen.MakeItWorkButton; glyph: "auto_fix_high"; key: "trade_make_it_work"; onClicked: page.screen.OnMakeItWorkClick() }
        PrimaryButton { objectName: "MakeTrade"; field: page.screen.ValidateTradeButton; glyph: "handshake"; key: "trade_validate"; onClicked: page.screen.OnValidateClick() }
    }

    overlays: [
        PopupCard {
            view: page.screen.LoadingLayout
            key: "trade_pending_title"

            RowLayout {
                spacing: 20
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 8

                Art { field: page.screen.CoachTeam.TeamLogo; size: 64 }
                Icon { name: "sync_alt"; color: Theme.muted }
                Art { field: page.screen.SecondTeam.TeamLogo; size: 64 }
            }
            Bar {
                id: wait

                NumberAnimation { id: countdown; target: wait; property: "fraction"; from: 0; to: 1; duration: 3500 }
                Connections {
                    target: page.screen.LoadingLayout
                    function onPlayed() { countdown.restart() }
                }
            }
            Hint { key: "trade_pending_text"; horizontalAlignment: Text.AlignHCenter }

            footer: SecondaryButton { objectName: "UndoTrade"; key: "trade_undo"; onClicked: page.screen.OnUndoClick() }
        },
        TeamPicker { picker: page.screen.TeamPickerDialog },
        StringPicker { picker: page.screen.DraftPickPicker }
    ]
}
