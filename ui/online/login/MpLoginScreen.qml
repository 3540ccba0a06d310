import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "mp_login_title"

    ScrollColumn {
        Art { sprite: "gfx/ranks/rank_3"; size: 120; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 32; Layout.bottomMargin: 8 }
        Title { key: "mp_login_heading"; font.pixelSize: 22; horizontalAlignment: Text.AlignHCenter }
        Hint { key: "mp_login_text"; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter; Layout.leftMargin: 20; Layout.rightMargin: 20 }
        Card {
            Layout.topMargin: 16

            RowLayout {
                spacing: Theme.gap
                IconTile { name: "sports_basketball"; size: 36; Layout.alignment: Qt.AlignTop }
                Hint { key: "mp_login_point_games"; font.pixelSize: 13; Layout.fillWidth: true }
            }
            RowLayout {
                spacing: Theme.gap
                IconTile { name: "groups"; tone: Theme.blue; size: 36; Layout.alignment: Qt.AlignTop }
                Hint { key: "mp_login_point_franchises"; font.pixelSize: 13; Layout.fillWidth: true }
            }
            RowLayout {
                spacing: Theme.gap
                IconTile { name: "emoji_events"; tone: Theme.gold; size: 36; Layout.alignment: Qt.AlignTop }
                Hint { key: "mp_login_point_leaderboards"; font.pixelSize: 13; Layout.fillWidth: true }
            }
            PrimaryButton { objectName: "Join"; field: page.screen.JoinButton; key: "mp_login_join"; onClicked: page.screen.OnJoinClick() }
        }
    }

    overlays: MpLoadingCover { cover: page.screen.LoadingLayout }
}
