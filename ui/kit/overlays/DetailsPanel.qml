import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an Overlay as a page that rises over a list: a title bar with `actions`, its children as a scrolling column,
// and `footer` as buttons below. Its back arrow is named "CloseDetails".
OverlayFrame {
    id: root

    default property alias content: body.content
    property alias actions: titleBar.actions
    property alias behind: backdrop.data
    property alias footer: footerColumn.data

    signal closed

    scrim: Theme.background
    onEnabledChanged: if (enabled) { body.contentY = 0; rise.restart() }

    MouseArea { parent: root; anchors.fill: parent }  // the whole page is the panel, so no tap is beside it
    Item { id: backdrop; parent: root; anchors.fill: parent }
    ColumnLayout {
        id: column

        parent: root
        width: root.width
        height: root.height
        spacing: 0

        NumberAnimation on y { id: rise; running: false; from: 72; to: 0; duration: Theme.longTime; easing.type: Theme.showEase }

        TitleBar { id: titleBar; backName: "CloseDetails"; onBack: root.closed() }
        ScrollColumn { id: body; spacing: Theme.margin }
        ColumnLayout {
            id: footerColumn

            spacing: 8
            Layout.fillHeight: false
            Layout.margins: implicitHeight > 0 ? Theme.margin : 0
        }
    }
}
