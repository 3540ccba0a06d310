import QtQuick
import QtQuick.Layouts
import Torvek

// One tile of the clubhouse. Those of a row share the width evenly.
Tappable {
    id: root

    property string key
    property string glyph
    property color tone: Theme.accent

    text: Tr.of(key)
    fill: Theme.card
    radius: Theme.radius
    implicitHeight: Math.max(86, width * 0.5)
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    contentItem: Item {
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 6

            IconTile { name: root.glyph; tone: root.tone; size: root.height / 2; Layout.alignment: Qt.AlignHCenter }
            Strong { plain: root.text; font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
