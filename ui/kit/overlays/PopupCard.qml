import QtQuick
import Torvek

// Draws a GamePopup: its children as a column, `footer` as a row of buttons below, `behind` as a backdrop.
OverlayFrame {
    id: root

    default property alias content: panel.content
    property alias footer: panel.footer
    property alias behind: panel.behind
    property alias spacing: panel.spacing
    property alias padding: panel.padding
    property string key
    property string title: Tr.of(key)

    OverlayPanel {
        id: panel
        parent: root
        anchors.centerIn: parent
        width: Math.min(root.width - 40, 420)
        height: Math.min(implicitHeight, root.height * 0.86)
        scale: 0.94 + 0.06 * root.opacity
        title: root.title
    }
}
