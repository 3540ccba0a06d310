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

    text: label ? label.text : Tr.of(key)
    fill: field && field.hasColor ? Theme.legible(field.color) : Theme.accent
    radius: 12
    implicitHeight: 48
    leftPadding: 14
    rightPadding: 14
    Layout.fillWidth: true

    contentItem: Item {
        implicitWidth: row.implicitWidth

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8

            Icon { visible: root.glyph !== ""; name: root.glyph; size: 20; color: root.glyphTone }
            Body { plain: root.text; tone: root.tone; font.pixelSize: 15; font.weight: Font.Bold }
        }
    }
}
