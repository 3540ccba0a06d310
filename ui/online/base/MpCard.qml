import QtQuick
import QtQuick.Layouts
import Torvek

// A card of the online screens that leads somewhere: an icon, a title over a hint, and an arrow.
Tappable {
    id: root

    property LabelField titleField
    property LabelField hintField
    property string key
    property string hintKey
    property string glyph
    property color tone: Theme.accent
    property GroupField extra

    text: titleField ? titleField.text : Tr.of(key)
    fill: Theme.card
    radius: Theme.radius
    padding: Theme.margin
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: Theme.gap

        IconTile { name: root.glyph; tone: root.tone }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Strong { field: root.titleField; key: root.key }
            Caption { field: root.hintField; key: root.hintKey; wrapMode: Text.WordWrap; maximumLineCount: 2 }
        }
        Icon { name: "chevron_right"; size: 22; color: Theme.muted }
    }
}
