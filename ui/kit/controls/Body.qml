import QtQuick
import QtQuick.Layouts
import Torvek

// One line of text, elided: from a `field`, else from a translation `key`, else from `plain`. Base of all texts.
Text {
    property LabelField field
    property string key
    property string plain: field ? field.text : Tr.of(key)
    property bool markup: false
    property color tone: Theme.text

    text: markup ? Tr.styled(plain) : plain
    textFormat: markup ? Text.StyledText : Text.PlainText
    visible: !field || field.visible
    opacity: field ? field.opacity : 1
    color: field && field.hasColor ? field.color : tone
    font.family: "Inter"
    font.pixelSize: 14
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: true
    Layout.minimumWidth: 0

    Accessible.role: Accessible.StaticText
    Accessible.name: markup ? Tr.spoken(plain) : plain
}
