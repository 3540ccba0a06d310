import QtQuick
import QtQuick.Layouts
import Torvek

// A large figure over its label. Several in a RowLayout share the width evenly; a label too long for its share takes a
// second line rather than losing its end.
ColumnLayout {
    id: root

    property LabelField field
    property string key
    property string title: Tr.of(key)

    visible: !field || field.visible
    spacing: 2
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Title { field: root.field; horizontalAlignment: Text.AlignHCenter }
    Overline { plain: root.title; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2 }
}
