import QtQuick
import Torvek

// A small choice that is on or off.
Tappable {
    id: root

    property bool isChosen: false

    leftPadding: 14
    rightPadding: 14
    topInset: 5
    bottomInset: 5
    radius: 17
    fill: isChosen ? Theme.accent : Theme.line

    contentItem: Strong {
        plain: root.text
        tone: Theme.textOn(root.fill)
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
    }
}
