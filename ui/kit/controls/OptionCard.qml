import QtQuick
import QtQuick.Layouts
import Torvek

// One of several choices, outlined while it is the chosen one.
Tappable {
    id: root

    property string hint
    property bool isChosen: false

    fill: Theme.card
    outline: isChosen ? Theme.accent : "transparent"
    radius: 12
    padding: 14
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            spacing: 3
            Strong { plain: root.text; font.pixelSize: 15 }
            Hint { visible: plain !== ""; plain: root.hint; font.pixelSize: 12 }
        }
        Icon { opacity: root.isChosen ? 1 : 0; name: "check_circle"; color: Theme.accent }
    }
}
