import QtQuick
import QtQuick.Layouts
import Torvek

// A row that leads somewhere: icon, title, optional hint, chevron.
ListRow {
    id: root

    readonly property LabelField label: field as LabelField
    property string glyph
    property string key
    property string hintKey
    property string hint: Tr.of(hintKey)
    property color tone: Theme.accent
    property bool hasChevron: true

    text: label ? label.text : Tr.of(key)

    IconTile { visible: root.glyph !== ""; name: root.glyph; size: 36; tone: root.tone }
    ColumnLayout {
        spacing: 2
        Strong { plain: root.text }
        Hint { visible: plain !== ""; plain: root.hint; font.pixelSize: 12 }
    }
    Icon { visible: root.hasChevron; name: "chevron_right"; size: 20; color: Theme.muted }
}
