import QtQuick
import Torvek

// Draws a GameBottomSheet: its children as a column, `footer` as a row of buttons below.
OverlayFrame {
    id: root

    default property alias content: panel.content
    property alias footer: panel.footer
    property alias spacing: panel.spacing
    property alias padding: panel.padding
    property string key
    property string title: Tr.of(key)
    // Where the top of the panel comes to rest once it has slid in: what a toast keeps clear of.
    readonly property real restingTop: height - panel.height + panel.hiddenFoot

    fadeTime: Theme.shortTime

    OverlayPanel {
        id: panel
        parent: root
        x: (root.width - width) / 2
        y: root.height - height + hiddenFoot + 40 * (1 - root.opacity)
        width: Math.min(root.width, 560)
        height: Math.min(implicitHeight, root.height * 0.92 + hiddenFoot)
        title: root.title
        topPadding: 28
        hiddenFoot: radius

        Rectangle { x: (panel.width - width) / 2; y: 9; width: 40; height: 4; radius: 2; color: Theme.disabled }
    }
}
