import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    behind: Skyline { width: parent.width; height: parent.height * 0.62; field: page.screen.Card.TeamBackground; veil: 0.2 }

    ColumnLayout {
        id: welcome
        spacing: 8
        Layout.fillHeight: false
        Layout.margins: 24
        Layout.bottomMargin: 80

        Jersey {
            id: jersey
            size: 260
            tone: page.screen.Card.color
            name: page.screen.Card.PlayerName.text
            number: page.screen.Card.JerseyNumber.text
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 24
        }
        Overline { key: "player_arrival_welcome"; tone: Theme.gold; font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter }
        Title { field: page.screen.Card.PlayerName; font.pixelSize: 36; font.weight: Font.ExtraBold; horizontalAlignment: Text.AlignHCenter }
        Body { field: page.screen.Card.PlayerTitle; tone: Theme.muted; font.pixelSize: 15; horizontalAlignment: Text.AlignHCenter }
        Art { field: page.screen.Card.TeamLogo; size: 64; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 16 }
    }

    overlays: Confetti {
        id: confetti
        anchors.fill: parent

        ParallelAnimation {
            running: true
            onFinished: { confetti.burst(); page.screen.OnAnimationFinished() }

            NumberAnimation { target: welcome; property: "opacity"; from: 0; to: 1; duration: 500 }
            NumberAnimation { target: jersey; property: "scale"; from: 0.3; to: 1; duration: 800; easing.type: Easing.OutBack }
            NumberAnimation { target: jersey; property: "rotation"; from: -18; to: 0; duration: 800; easing.type: Easing.OutBack }
        }
    }
}
