import QtQuick
import QtQuick.Layouts
import Torvek

// What a list says while it has nothing to show.
ColumnLayout {
    id: root

    property GroupField field
    property string key
    property string plain: Tr.of(key)
    property string glyph: "inbox"

    visible: !field || field.visible
    spacing: 10
    Layout.fillWidth: true
    Layout.fillHeight: false

    IconTile { name: root.glyph; size: 52; tone: Theme.muted; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 20 }
    Hint {
        plain: root.plain
        horizontalAlignment: Text.AlignHCenter
        Layout.leftMargin: 32
        Layout.rightMargin: 32
        Layout.bottomMargin: 20
    }
}
