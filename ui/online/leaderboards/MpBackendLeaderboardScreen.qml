import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: page.screen.BoardTitle.text

    RowLayout {
        objectName: "TrophyHint"
        visible: page.screen.TrophyHint.visible
        spacing: 6
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: 4

        Icon { name: "emoji_events"; size: 16; color: Theme.gold }
        Caption { field: page.screen.TrophyHint; wrapMode: Text.Wrap; elide: Text.ElideNone }
    }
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
