import QtQuick
import QtQuick.Layouts
import Torvek

// A short list inside a card or a scrolling column. With `columns` it is a grid, whose delegates set
// `Layout.preferredWidth: 1` to share the width evenly.
GridLayout {
    id: root

    property RowsField cells
    property alias delegate: repeater.delegate
    property string emptyKey
    property string emptyGlyph: "inbox"
    property int spacing: 0

    columns: 1
    rowSpacing: spacing
    columnSpacing: spacing
    Layout.fillWidth: true
    Layout.fillHeight: false

    Repeater { id: repeater; model: root.cells }
    EmptyState {
        visible: repeater.count === 0 && key !== ""
        key: root.emptyKey
        glyph: root.emptyGlyph
        Layout.columnSpan: root.columns
    }
}
