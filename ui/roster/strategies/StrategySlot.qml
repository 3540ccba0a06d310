import QtQuick
import QtQuick.Layouts
import Torvek

// A row of a coaching sheet: what is being chosen, over the current choice.
ListRow {
    id: root

    property LabelField choice
    property string glyph
    property color tone: Theme.accent

    IconTile { name: root.glyph; size: 36; tone: root.tone }
    ColumnLayout {
        spacing: 2

        Caption { plain: root.text }
        Strong { objectName: root.objectName + "Choice"; field: root.choice; font.pixelSize: 15 }
    }
    Icon { name: "chevron_right"; size: 20; color: Theme.muted }
}
