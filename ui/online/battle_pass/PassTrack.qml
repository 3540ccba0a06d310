pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a BattlePassView: its steps as rows, faded in whenever it is shown.
ColumnLayout {
    id: root

    required property var view

    spacing: 8
    visible: view.visible
    Layout.fillWidth: true

    NumberAnimation { id: fade; target: root; property: "opacity"; from: 0; to: 1; duration: Theme.shortTime }
    Connections {
        target: root.view
        function onPlayed() { fade.restart() }
    }

    EmptyState { visible: root.view.Cells.count === 0; glyph: "workspace_premium"; key: "battle_pass_empty" }
    Repeater {
        model: root.view.Cells

        PassStepRow {
            required property var cell
            required property int index

            objectName: root.objectName + "Step" + index
            step: cell
        }
    }
}
