import QtQuick
import QtQuick.Layouts
import Torvek

// A TextBox under small capitals that say what it holds. `name` is the box's objectName. Once something is typed, the
// count of its characters against the most that the box takes shows beside them, so that a limit is never a surprise.
Section {
    id: root

    property alias name: box.objectName
    property alias glyph: box.glyph
    property alias hintKey: box.key
    property alias maximumLength: box.maximumLength
    property string key
    property string title: Tr.of(key)

    signal edited

    spacing: 6

    RowLayout {
        spacing: 8
        Layout.leftMargin: 4
        Layout.rightMargin: 4

        Overline { plain: root.title }
        Caption {
            objectName: root.name + "Count"
            visible: box.length > 0
            plain: box.length + "/" + box.maximumLength
            tone: box.length >= box.maximumLength ? Theme.text : Theme.muted
            font.pixelSize: 11
            Layout.fillWidth: false
            Accessible.name: Tr.of("kit_characters_of").replace("{0}", box.length).replace("{1}", box.maximumLength)
        }
    }
    TextBox { id: box; field: root.field as InputField; Accessible.name: root.title; onEdited: root.edited() }
}
