import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Torvek

// A column with margins that scrolls: the body of most screens and sheets.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.margin
    property int topPadding: 4

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + topPadding + Theme.margin
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Layout.fillWidth: true
    Layout.fillHeight: true
    T.ScrollBar.vertical: ScrollMark {}

    ColumnLayout {
        id: column
        x: root.padding
        y: root.topPadding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
