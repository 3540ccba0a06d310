import QtQuick
import QtQuick.Layouts
import Torvek

// A label on the left and its value on the right.
RowLayout {
    id: root

    property LabelField field
    property string key
    property string title: Tr.of(key)

    visible: !field || field.visible
    spacing: Theme.gap
    Layout.fillWidth: true

    Body { plain: root.title; tone: Theme.muted }
    Figure { field: root.field; Layout.maximumWidth: 230 }
}
