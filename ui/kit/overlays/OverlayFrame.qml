import QtQuick
import Torvek

// What all overlays share: the fade, and the scrim that takes the taps beside them.
Item {
    id: root

    property OverlayView view
    property int fadeTime: Theme.mediumTime
    property alias scrim: scrimRect.color

    anchors.fill: parent
    z: view.depth
    opacity: view.isShown ? 1 : 0
    visible: view.isShown || opacity > 0
    enabled: view.isShown

    Behavior on opacity {
        NumberAnimation {
            duration: root.view.isAnimated ? root.fadeTime : 0
            easing.type: root.view.isShown ? Theme.showEase : Theme.hideEase
        }
    }

    Rectangle {
        id: scrimRect
        anchors.fill: parent
        color: Theme.faded("black", 0.6)

        MouseArea { anchors.fill: parent; hoverEnabled: true; onClicked: root.view.Dismiss(); onWheel: wheel => wheel.accepted = true }
    }
}
