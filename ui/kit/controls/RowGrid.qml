import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvek

// A grid of any length that scrolls by itself and makes only the cells in view, as many across as fit.
GridView {
    property RowsField rows
    property int narrowestCell: 80

    model: rows
    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / narrowestCell)))
    cellHeight: cellWidth
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    currentIndex: -1
    Layout.fillWidth: true
    Layout.fillHeight: true
    T.ScrollBar.vertical: ScrollMark {}
}
