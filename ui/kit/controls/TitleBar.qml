import QtQuick
import QtQuick.Layouts
import Torvek

// The back arrow, the title and, as children, the screen's actions.
RowLayout {
    id: root

    default property alias actions: actionRow.data
    property string title
    property bool hasBack: true
    property string backName: "Back"

    signal back

    spacing: 4
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredHeight: 60
    Layout.leftMargin: hasBack ? 6 : Theme.margin
    Layout.rightMargin: 6

    IconButton { objectName: root.backName; visible: root.hasBack; glyph: "arrow_back"; key: "kit_back"; onClicked: root.back() }
    Title { plain: root.title }
    RowLayout { id: actionRow; spacing: 0; Layout.fillWidth: false }
}
