import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an MpLoadingCover: nothing can be tapped while the servers are asked, and a line says what for.
OverlayFrame {
    id: root

    required property var cover

    view: cover
    z: 1000
    scrim: Theme.faded(Theme.background, 0.94)

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Strong {
            plain: root.cover.Text.text.length > 0 ? root.cover.Text.text : Tr.of("kit_loading")
            tone: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
