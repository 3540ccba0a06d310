import QtQuick
import Torvek

// A city picture that fades, towards its foot, into the colour of what follows.
Item {
    id: root

    property PictureField field
    property string sprite
    property int radius: 0
    property color fadeTo: Theme.background
    property real veil: 0.1  // how much of that colour lies over the sky too

    CroppedArt {
        anchors.fill: parent
        source: root.field ? root.field.source : Theme.sprite(root.sprite)
        radius: root.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(root.fadeTo, root.veil) }
            GradientStop { position: 0.55; color: Theme.faded(root.fadeTo, Math.max(root.veil, 0.45)) }
            GradientStop { position: 1; color: root.fadeTo }
        }
    }
}
