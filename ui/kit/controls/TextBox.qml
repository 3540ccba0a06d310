import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvek

// A line to type in, with `key` as its placeholder. `edited` comes from the user only.
T.TextField {
    id: root

    property InputField field
    property string key
    property string glyph

    signal edited

    text: field.text
    onTextEdited: { field.edit(text); edited() }
    placeholderText: Tr.of(key)
    maximumLength: 24
    visible: field.visible
    enabled: field.enabled
    implicitHeight: 48
    leftPadding: glyph !== "" ? 44 : 14
    rightPadding: 14
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOn(Theme.accent)
    font.family: "Inter"
    font.pixelSize: 15
    verticalAlignment: TextInput.AlignVCenter
    Layout.fillWidth: true
    Accessible.name: placeholderText

    background: Rectangle {
        radius: 12
        color: Theme.background
        border.color: root.activeFocus ? Theme.accent : Theme.line
        border.width: root.activeFocus ? 2 : 1

        Icon { x: 14; height: parent.height; name: root.glyph; size: 20; color: Theme.muted }
        Body {
            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            visible: root.length === 0
            plain: root.placeholderText
            tone: Theme.disabled
            font.pixelSize: 15
        }
    }
}
