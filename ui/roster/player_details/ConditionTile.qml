import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a ConditionGauge.
ListRow {
    id: root

    required property var gauge
    property string key

    text: Tr.of(key)
    fill: Theme.card
    hasLine: false
    leftPadding: 12
    spacing: 10
    Layout.preferredWidth: 1

    IconTile { name: root.gauge.Glyph.text; tone: root.gauge.Level.color; size: 38 }
    ColumnLayout {
        spacing: 6
        Overline { plain: root.text }
        Bar { field: root.gauge.Level }
    }
}
