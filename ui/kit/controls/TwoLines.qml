import QtQuick
import QtQuick.Layouts
import Torvek

// A name over its detail, as in most rows.
ColumnLayout {
    property alias name: first.field
    property alias nameKey: first.key
    property alias detail: second.field
    property alias detailKey: second.key

    spacing: 2
    Layout.fillWidth: true

    Strong { id: first }
    Caption { id: second; visible: plain !== "" && (!field || field.visible) }
}
