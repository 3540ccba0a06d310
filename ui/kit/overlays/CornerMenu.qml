import QtQuick
import Torvek

// Draws a GameCornerMenu; its children are MenuRows.
OverlayFrame {
    id: root

    default property alias content: panel.content

    OverlayPanel {
        id: panel
        parent: root
        x: root.width - width - 10
        y: 10
        width: 280
        height: Math.min(implicitHeight, root.height - 20)
        scale: 0.9 + 0.1 * root.opacity
        transformOrigin: Item.TopRight
        topPadding: 10
        padding: 0
        spacing: 0
    }
}
