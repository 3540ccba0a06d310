import QtQuick
import QtQuick.Layouts
import Torvek

// The root of every screen's template: a title bar, then the children as a column, then the footer. `behind` holds a
// backdrop, `actions` the title bar's buttons, `overlays` the sheets and popups.
Rectangle {
    id: root

    required property var screen
    default property alias content: body.data
    property alias behind: backdrop.data
    property alias actions: titleBar.actions
    property alias footer: footerRow.data
    property alias overlays: overlayLayer.data
    property alias hasBack: titleBar.hasBack
    property alias hasTitleBar: titleBar.visible
    property bool hasFooter: footerRow.children.length > 0
    property string key
    property string title: Tr.of(key)
    // The top of the highest bottom sheet that is open, in the page's own place; -1 while none is.
    readonly property real openSheetTop: {
        let top = -1;
        const overlays = overlayLayer.children;
        for (let i = 0; i < overlays.length; ++i) {
            const overlay = overlays[i];
            if (!overlay) continue;
            const restingTop = overlay["restingTop"];  // a bottom sheet's alone
            if (typeof restingTop !== "number" || !overlay["view"].isShown) continue;
            top = top < 0 ? restingTop : Math.min(top, restingTop);
        }
        return top;
    }

    anchors.fill: parent
    color: Theme.background

    MouseArea { anchors.fill: parent; onPressed: root.forceActiveFocus() }  // nothing reaches a screen below
    Item { id: backdrop; anchors.fill: parent }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleBar { id: titleBar; title: root.title; onBack: root.screen.OnBackKey() }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout { id: body; anchors.fill: parent; spacing: 0 }
        }
        Rectangle {
            visible: root.hasFooter
            implicitHeight: footerRow.implicitHeight + 2 * footerRow.y
            color: Theme.card
            Layout.fillWidth: true

            RowLayout { id: footerRow; x: Theme.margin; y: 14; width: parent.width - 2 * x; spacing: 8 }
        }
    }
    Item { id: overlayLayer; anchors.fill: parent }
    // The second half of a double tap on the last screen, and any tap on a screen that is closing itself.
    MouseArea { anchors.fill: parent; visible: root.opacity < 0.6 || root.screen.isLeaving }
}
