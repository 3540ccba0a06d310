pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Tabs over a page. `field` holds the chosen index and, unless `keys` names them, the titles.
Item {
    id: root

    property DropdownField field
    property var keys: []
    property color tone: field.hasColor ? Theme.legible(field.color) : Theme.accent
    readonly property var titles: keys.length > 0 ? keys.map(key => Tr.of(key)) : field.options

    signal picked(int index)

    implicitHeight: Theme.tapSize
    visible: field.visible
    Layout.fillWidth: true

    Divider { y: root.height - 1; width: root.width }
    Row {
        Repeater {
            model: root.titles.length

            Tappable {
                id: tab

                required property int index
                readonly property bool isChosen: root.field.value === index

                objectName: root.objectName + index
                text: root.titles[index] ?? ""
                width: root.width / root.titles.length
                leftPadding: 4
                rightPadding: 4
                onClicked: { root.field.value = index; root.picked(index) }

                contentItem: Body {
                    plain: tab.text
                    tone: tab.isChosen ? Theme.text : Theme.muted
                    font.weight: tab.isChosen ? Font.Bold : Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                }
                Rectangle { visible: tab.isChosen; y: tab.height - 3; width: tab.width; height: 3; color: root.tone }
            }
        }
    }
}
