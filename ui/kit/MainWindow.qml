import QtQuick
import Torvek

Window {
    id: window

    required property LabelField toast
    required property var ads

    width: 390
    height: 844
    minimumWidth: 360
    minimumHeight: 560
    title: Tr.of("app_name")
    color: Theme.background

    Item {
        objectName: "ScreensContainer"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(window.width, Theme.widestContent)
        height: window.height
        clip: true
    }

    PlaceholderAd { anchors.fill: parent; ads: window.ads }

    // Taps go through the toast: it never stands between the user and a button.
    Rectangle {
        objectName: "Toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: window.height - height - 92
        width: message.width + 2 * message.x
        height: message.height + 2 * message.y
        radius: 12
        color: Theme.text
        opacity: window.toast.visible ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.mediumTime
                easing.type: window.toast.visible ? Theme.showEase : Theme.hideEase
            }
        }

        Paragraph {
            id: message
            x: Theme.margin
            y: 12
            width: Math.min(implicitWidth, window.width - 4 * Theme.margin, 460)
            plain: window.toast.text
            tone: Theme.background
            font.weight: Font.Medium
        }
    }
}
