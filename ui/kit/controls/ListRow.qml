import QtQuick
import QtQuick.Layouts
import Torvek

// A tappable row: its children stand side by side, with a line above all but the first of a list.
Tappable {
    id: root

    default property alias content: row.data
    property bool hasLine: y > 24

    radius: Theme.radius
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    topPadding: 10
    bottomPadding: 10
    spacing: Theme.gap
    width: ListView.view ? ListView.view.width : implicitWidth
    Layout.fillWidth: true

    contentItem: RowLayout { id: row; spacing: root.spacing }

    Divider {
        parent: root
        visible: root.hasLine
        x: root.leftPadding
        width: root.availableWidth
    }
}
