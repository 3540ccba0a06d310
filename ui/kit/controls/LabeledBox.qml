import QtQuick
import QtQuick.Layouts
import Torvek

// A TextBox under small capitals that say what it holds. `name` is the box's objectName.
Section {
    id: root

    property alias name: box.objectName
    property alias glyph: box.glyph
    property alias hintKey: box.key
    property string key
    property string title: Tr.of(key)

    signal edited

    spacing: 6

    Overline { plain: root.title; Layout.leftMargin: 4 }
    TextBox { id: box; field: root.field as InputField; Accessible.name: root.title; onEdited: root.edited() }
}
