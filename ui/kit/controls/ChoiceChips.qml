pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// One of several short options, all in view. They are named "<objectName><index>"; `picked` comes from the user only.
Flow {
    id: root

    property DropdownField field
    property var titles: field.options
    property string prefix: objectName

    signal picked(int index)

    visible: field.visible
    spacing: 0
    Layout.fillWidth: true
    Layout.leftMargin: -3
    Layout.rightMargin: -3

    Repeater {
        model: root.visible ? root.titles.length : 0

        FilterChip {
            required property int index

            objectName: root.prefix + index
            text: root.titles[index] ?? ""
            isChosen: root.field.value === index
            leftInset: 3
            rightInset: 3
            leftPadding: 16
            rightPadding: 16
            onClicked: { root.field.value = index; root.picked(index) }
        }
    }
}
