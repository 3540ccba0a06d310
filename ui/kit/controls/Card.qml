import QtQuick
import QtQuick.Layouts
import Torvek

// A rounded panel around a column. A `key` or a `title` puts small capitals on top; `behind` holds a backdrop.
Rectangle {
    id: root

    default property alias content: column.data
    property alias behind: backdrop.data
    property alias spacing: column.spacing
    property GroupField field
    property string key
    property string title: Tr.of(key)
    property int padding: Theme.margin

    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card
    visible: !field || field.visible
    opacity: field ? field.opacity : 1
    Layout.fillWidth: true

    Item { id: backdrop; anchors.fill: parent }
    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap

        Overline {
            visible: root.title !== ""
            plain: root.title
            Layout.topMargin: Theme.margin - root.padding
            Layout.leftMargin: Theme.margin - root.padding
            Layout.bottomMargin: root.padding === 0 ? 6 : 0
        }
    }
}
