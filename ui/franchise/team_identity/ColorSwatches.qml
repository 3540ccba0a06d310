pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a TeamColorSpinner, with `label` tinting the chosen colour's name. `picked` comes from the user only.
Section {
    id: root

    required property var spinner
    property GroupField label

    signal picked

    spacing: 2

    RowLayout {
        Overline { key: "team_identity_color"; Layout.leftMargin: 4 }
        Overline { plain: root.spinner.options[root.spinner.value] ?? ""; tone: root.label.color; Layout.fillWidth: false; Layout.rightMargin: 4 }
    }
    GridLayout {
        columns: root.width >= 12 * 42 ? 12 : 8
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: root.visible ? root.spinner.swatches : []

            Tappable {
                id: swatch

                required property int index
                required property color modelData

                objectName: "Color" + index
                text: root.spinner.options[index] ?? ""
                radius: 12
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: { root.spinner.value = index; root.picked() }

                Rectangle {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    radius: 16
                    color: swatch.modelData

                    Icon { anchors.centerIn: parent; visible: root.spinner.value === swatch.index; name: "check"; size: 20; color: Theme.textOn(swatch.modelData) }
                }
            }
        }
    }
}
