import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvek

// A list of any length that scrolls by itself. Its delegate declares `required property var cell`.
ListView {
    id: root

    property RowsField rows
    property string emptyKey
    property string emptyGlyph: "inbox"

    model: rows
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    bottomMargin: 8
    currentIndex: -1
    Layout.fillWidth: true
    Layout.fillHeight: true
    T.ScrollBar.vertical: ScrollMark {}

    EmptyState {
        parent: root
        y: Math.max(0, (root.height - height) * 0.4)
        width: root.width
        visible: root.count === 0 && key !== ""
        key: root.emptyKey
        glyph: root.emptyGlyph
    }
    Connections {
        target: root.rows
        function onRewound() { root.positionViewAtBeginning(); reveal.restart() }
    }
    NumberAnimation { id: reveal; target: root; property: "opacity"; from: 0.3; to: 1; duration: Theme.longTime }
}
