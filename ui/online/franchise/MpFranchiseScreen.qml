import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "mp_franchise"
    actions: IconButton { objectName: "FranchiseMenu"; field: page.screen.MenuButton; glyph: "more_vert"; key: "mp_franchise_menu"; onClicked: page.screen.OnLeaveFranchiseClick() }

    ScrollColumn {
        spacing: 12

        Card {
            Art { field: page.screen.Logo; size: 140; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 8 }
            Title {
                objectName: "FranchiseName"
                field: page.screen.Name
                tone: page.screen.Name.hasColor ? Theme.legible(page.screen.Name.color) : Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Hint { field: page.screen.Motto; horizontalAlignment: Text.AlignHCenter }
            Chip { objectName: "ContestWins"; field: page.screen.ContestWins; visible: page.screen.ContestWins.visible; glyph: "emoji_events"; Layout.alignment: Qt.AlignHCenter }
        }
        SecondaryButton { objectName: "Discussion"; field: page.screen.DiscussionButton; key: "mp_franchise_discussion"; glyph: "forum"; onClicked: page.screen.OnDiscussionClick() }
    }

    overlays: [
        ConfirmSheet {
            objectName: "Leave"
            view: page.screen.LeaveSheet
            key: "mp_franchise_leave_title"
            messageKey: "mp_franchise_leave_text"
            confirmKey: "mp_franchise_leave"
            onConfirmed: page.screen.OnValidateLeaveFranchise()
        },
        MpLoadingCover { cover: page.screen.LoadingLayout }
    ]
}
