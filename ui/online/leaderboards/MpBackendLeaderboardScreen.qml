import QtQuick
import Torvek

ScreenPage {
    id: page

    title: page.screen.BoardTitle.text

    RowList {
        rows: page.screen.Entries
        emptyKey: "mp_leaderboard_empty"
        emptyGlyph: "leaderboard"
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        topMargin: 8
        delegate: LeaderboardRow {
            required property int index

            objectName: "Entry" + index
            width: ListView.view.width - 2 * Theme.margin
        }
    }

    overlays: [
        MpProfileCard { popup: page.screen.ProfilePopup },
        MpLoadingCover { cover: page.screen.LoadingLayout }
    ]
}
