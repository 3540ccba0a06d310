import QtQuick
import QtQuick.Layouts
import Torvek

// The main action of a screen or a sheet. Its text comes from a label `field`, else from `key`.
Tappable {
    id: root

    readonly property LabelField label: field as LabelField
    property string key
    property string glyph
    property color tone: Theme.textOn(fill)
    property color glyphTone: tone
    // For a label that holds a name: it takes a second line rather than losing its end.
    property bool wraps: false

    text: label ? label.text : Tr.of(key)
    fill: field && field.hasColor ? Theme.legible(field.color) : Theme.accent
    radius: 12
    implicitHeight: Math.max(48, contentItem.implicitHeight + 20)
    leftPadding: 14
    rightPadding: 14
    Layout.fillWidth: true

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8

            Icon { visible: root.glyph !== ""; name: root.glyph; size: 20; color: root.glyphTone }
            Body {
                plain: root.text
                tone: root.tone
                font.pixelSize: 15
                font.weight: Font.Bold
                wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
                elide: root.wraps ? Text.ElideNone : Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
