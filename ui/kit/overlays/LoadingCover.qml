import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a Cover: nothing can be tapped while it is up.
OverlayFrame {
    id: root

    property string key: "kit_loading"

    z: 1000
    scrim: Theme.faded(Theme.background, 0.94)

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.margin

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Strong { key: root.key; tone: Theme.muted }
    }
}
